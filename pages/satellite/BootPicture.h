#pragma once

// The boot picture of the run: the preview pixels and the 40,960 bytes
// sent to the radio. Kept while the program runs, so the picture page
// shows the last picture again when it is opened anew.

#include "pages/satellite/PicConvert.h"

#include <QString>

struct BootPicture {
    std::vector<std::uint8_t> data = std::vector<std::uint8_t>(kPicDataSize, 0); // PicData
    PixelBuffer pixels; // gPicPixels: the last preview
    bool loaded = false; // gPicLoaded: a complete conversion is in data
};

BootPicture &gBootPicture();

// Decodes a BMP or JPEG file (any format the image reader knows) into
// blue, green, red, unused bytes. On failure returns an empty buffer and
// sets error.
PixelBuffer DecodePicture(const QString &path, QString &error);

// Decodes, scales and packs path into gBootPicture(). Only a complete
// conversion replaces what it held. Returns an empty text or the reason.
QString LoadBootPicture(const QString &path);
