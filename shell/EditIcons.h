#pragma once

// The toolbar's channel Cut, Copy, Paste and Delete icons: the desktop
// theme's icons for those commands, else the pictures the build draws
// beside the program (tools/icons), else the same pictures drawn here.

#include <QIcon>
#include <QImage>

enum class EditIcon { Cut, Copy, Paste, Delete };

inline constexpr EditIcon kEditIcons[] = {EditIcon::Cut, EditIcon::Copy, EditIcon::Paste, EditIcon::Delete};

// The freedesktop theme name ("edit-cut", ...).
const char *EditIconThemeName(EditIcon icon);
// The picture file beside the program ("icons/edit-cut.png", ...).
const char *EditIconFileName(EditIcon icon);
// Our own picture, size x size pixels, transparent around it.
QImage DrawEditIcon(EditIcon icon, int size);
QIcon LoadEditIcon(EditIcon icon);
