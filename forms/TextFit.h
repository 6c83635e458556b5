#pragma once

// Room a caption needs in a control's font, so windows can widen a control
// (and themselves) where a layout width is too narrow for its text in
// either language. Texts without their glyphs in the control's font (the
// Chinese ones) are measured in the fallback font that draws them.

#include <QString>

class QHeaderView;
class QWidget;

// Pixels the text takes in the widget's font; a '&' marking a mnemonic is
// not counted ("&&" counts as one '&').
int TextWidth(const QWidget *widget, const QString &text);

// The section size a header needs to show the text whole (the style's
// header margins on both sides included).
int HeaderSectionWidth(const QHeaderView *header, const QString &text);
