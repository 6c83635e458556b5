#include "core/image/Validate.h"

#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/model/Globals.h"

#include <memory>

ImageProblems ValidateForWrite(const DocHeadRecord &head, const ChannelTable &channels, int areaFlag,
                               int gpsOption)
{
    auto image = std::make_unique<CommImage>();
    image->fill(0xFF);
    ClearImage(*image);
    auto copy = std::make_unique<DocHeadRecord>(head);
    return EncodeDocument(*image, *copy, channels, areaFlag, gpsOption);
}

ImageProblems ValidateForWrite()
{
    return ValidateForWrite(gDocHead, gFreData, gAreaFlag, gGpsOption);
}
