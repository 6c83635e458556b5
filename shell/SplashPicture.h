#pragma once

// The program's own artwork: the splash pictures (StartE.jpg, StartC.jpg,
// made by tools/splash at build time) and the program icon, both drawn here.

#include <QIcon>
#include <QImage>
#include <QSize>

// Size of the splash picture in pixels at 96 dpi (9810 x 6885 twips).
inline constexpr QSize kSplashPictureSize(654, 459);

// The splash picture of a language (1 English, 2 Chinese).
QImage DrawSplashPicture(int language);
// "StartE.jpg" for English, "StartC.jpg" otherwise.
const char *SplashFileName(int language);

QIcon ProgramIcon();
