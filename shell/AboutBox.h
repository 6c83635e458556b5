#pragma once

// The about boxes: FrmAbout2 in English, frmAbout in Chinese.

#include <QDialog>

class QLabel;
class QPushButton;

// The program's version, shown as major.minor.revision.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

class AboutBoxBase : public QDialog {
    Q_OBJECT
public:
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QLabel *picIcon = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    struct Texts {
        const char *caption;
        const char *versionPrefix;
        const char *description;
        const char *label1;
        const char *disclaimer;
        const char *ok;
    };
    AboutBoxBase(QWidget *parent, const char *formName, const Texts &texts);
};

class FrmAbout2 : public AboutBoxBase {
    Q_OBJECT
public:
    explicit FrmAbout2(QWidget *parent = nullptr);
};

class frmAbout : public AboutBoxBase {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
};

// The about box of the current language, modal.
void ShowAboutBox(QWidget *parent);
