#pragma once

// The captions every page's standard buttons carry, in the current language.
// The buttons are found among the window's children by object name; a
// window without one of them is left as it is.

class QWidget;

// "CommandClose" := StrClose, "CommandHelp" := StrHelp.
void SetPageCaptions(QWidget *page);

// "CommandOK" := StrOK, "CommandCancel" := StrCancel.
void SetOkCancelCaption(QWidget *window);
