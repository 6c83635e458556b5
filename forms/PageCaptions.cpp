/*
 * Sets the texts of a window's standard buttons from the captions in the current language.
 */
#include "forms/PageCaptions.h"

#include "forms/QtText.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

void setButtonCaption(QWidget *window, const char *name, const Caption &caption)
{
    // findChild searches all descendants by object name; if no button matches, nothing changes.
    if (auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->setText(cap(caption));
}

} // namespace

void SetPageCaptions(QWidget *page)
{
    setButtonCaption(page, "CommandClose", StrClose);
    setButtonCaption(page, "CommandHelp", StrHelp);
}

void SetOkCancelCaption(QWidget *window)
{
    setButtonCaption(window, "CommandOK", StrOK);
    setButtonCaption(window, "CommandCancel", StrCancel);
}
