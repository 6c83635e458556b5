#include "shell/ShellUi.h"

#include "shell/MainWindow.h"
#include "shell/PageRegistry.h"

#include <QApplication>
#include <QWidget>

QWidget *ShellUi::page(const char *name) const
{
    const QString n = QString::fromLatin1(name);
    if (QWidget *p = main_->findPage(n))
        return p;
    // A page shown as its own window.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == n && !w->isHidden())
            return w;
    return nullptr;
}

void ShellUi::showAllFredata()
{
    if (QWidget *p = page(PageName::ChannelInfo))
        QMetaObject::invokeMethod(p, "ShowAllFredata");
}

void ShellUi::reShowGrid(int row)
{
    if (QWidget *p = page(PageName::ChannelInfo))
        QMetaObject::invokeMethod(p, "ReShowGrid", Q_ARG(int, row));
}

void ShellUi::setGridEditData()
{
    if (QWidget *p = page("FrmCHInfoEdit"))
        QMetaObject::invokeMethod(p, "SetGridEditData");
}

int ShellUi::channelEditListIndex(int item)
{
    int index = 0;
    if (QWidget *p = page("FrmCHInfoEdit"))
        QMetaObject::invokeMethod(p, "Combo2ListIndex", Q_RETURN_ARG(int, index), Q_ARG(int, item));
    return index;
}

void ShellUi::setMainTitle(const std::string &title)
{
    main_->setWindowTitle(QString::fromStdString(title));
}

void ShellUi::openChannelPage()
{
    main_->openPage(QString::fromLatin1(PageName::ChannelInfo), false);
}

void ShellUi::changeLanguage()
{
    main_->Change_Language();
}
