/*
 * Builds the serial port dialog: an editable combo box filled from a port lister, OK and Cancel
 * buttons, and a timer that calls refresh. fill rebuilds the items, each showing its text with the
 * description and holding the bare path as item data, and records the paths and entries it used,
 * while keeping whatever the user has typed. refresh asks the lister again and refills only when
 * the answer differs from the last fill. chosenPath turns an item's display text back into its
 * path, and onOk stores that choice and accepts.
 */
#include "shell/transfer/FrmComSet.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "forms/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// Converts a UTF-8 caption view to a QString, passing the length so the view needs no terminator.
QString cap(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// With a description, an entry reads as its path, two spaces and the description in parentheses;
// with an empty description it is the bare path.
QString itemText(const SerialPortEntry &e)
{
    return e.description.isEmpty() ? e.path : e.path + QStringLiteral("  (") + e.description + QLatin1Char(')');
}

} // namespace

// One entry per port, holding its system location and description, in the order QSerialPortInfo
// lists them.
QList<SerialPortEntry> SystemSerialPorts()
{
    QList<SerialPortEntry> list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        list.append({info.systemLocation(), info.description()});
    return list;
}

// The lister is called once here and then on each timer tick; a refreshMs of zero or less leaves
// the timer stopped, so the list is filled only once.
FrmComSet::FrmComSet(QWidget *parent, PortLister lister, int refreshMs)
    : QDialog(parent), lister_(std::move(lister))
{
    setObjectName(QStringLiteral("FrmComSet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // A device can also be typed by its path.
    Combo1->setEditable(true);
    // NoInsert keeps typed text out of the items, so the items always match the last fill; with no
    // completer, typing is never replaced by an item's text.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    PlaceTwips(Combo1, {1800, 360, 3600, kOwnHeight});
    // Picking an item puts its path (without the description) in the box.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        // The item data holds the bare path, so the box shows the path and not the display text
        // with its description.
        if (index >= 0)
            Combo1->setEditText(Combo1->itemData(index).toString());
    });
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    PlaceTwips(CommandOK, {1200, 1080, 1215, 375});
    PlaceTwips(CommandCancel, {3000, 1080, 1215, 375});
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::onOk);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFixedSizeTwips(this, 5700, 1800);

    // A gLanguage of 1 picks the English title and label; any other value picks the Chinese ones.
    const bool en = gLanguage == 1;
    setWindowTitle(en ? QStringLiteral("Set COM") : QStringLiteral("串口设置"));
    Label1->setText(en ? QStringLiteral("Comm Port") : QStringLiteral("串口"));
    PlaceLabelBefore(Label1, Combo1, 100, Combo1->y() + 3);
    CommandOK->setText(cap(StrOK(gLanguage)));
    CommandCancel->setText(cap(StrCancel(gLanguage)));

    // The stored device stays chosen, even while it is missing (a cable not
    // plugged in); only without one is the first device offered.
    const QString stored = QString::fromStdString(gComPort);
    // The list is filled before the text is set; every later fill keeps the text that is set here.
    fill(lister_());
    if (!stored.isEmpty())
        Combo1->setEditText(stored);
    else if (!listed_.isEmpty())
        Combo1->setEditText(listed_.front());
    else
        Combo1->setEditText(QString());

    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::refresh);
    // The timer is created even when it is not started, because onOk stops it.
    if (refreshMs > 0)
        ReShowComPortTimer->start(refreshMs);
}

void FrmComSet::fill(const QList<SerialPortEntry> &ports)
{
    // Blocking the box's signals keeps clear and addItem from firing activated or text-change
    // handlers while the list is rebuilt.
    const QSignalBlocker block(Combo1);
    QLineEdit *edit = Combo1->lineEdit();
    // What is being typed: text, cursor and selection, restored as they were.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selStart = edit->selectionStart();
    const int selLength = edit->selectedText().size();
    Combo1->clear();
    listed_.clear();
    for (const SerialPortEntry &e : ports) {
        Combo1->addItem(itemText(e), e.path);
        listed_.append(e.path);
    }
    shown_ = ports;
    // Index -1 leaves no item chosen, so adding items does not replace the saved text with the
    // first item's text.
    Combo1->setCurrentIndex(-1);
    edit->setText(text);
    // selectionStart is the lower end of the selection; when the cursor sits there, the selection
    // was made backwards. It is then set from its far end with a negative length: start 2, length
    // 3, cursor 2 gives setSelection(5, -3), which leaves the cursor at 2.
    if (selLength > 0 && cursor == selStart)
        edit->setSelection(selStart + selLength, -selLength); // selected backwards
    else if (selLength > 0)
        edit->setSelection(selStart, selLength);
    else
        edit->setCursorPosition(cursor);
}

void FrmComSet::refresh()
{
    // The open list is not pulled from under the mouse.
    if (Combo1->view()->isVisible())
        return;
    const QList<SerialPortEntry> ports = lister_();
    // With four iterators, lists of different lengths also count as different, so a device that is
    // plugged in or removed always causes a refill.
    const bool same = std::equal(ports.begin(), ports.end(), shown_.begin(), shown_.end(),
                                 [](const SerialPortEntry &a, const SerialPortEntry &b) {
                                     return a.path == b.path && a.description == b.description;
                                 });
    if (!same)
        fill(ports);
}

QString FrmComSet::chosenPath() const
{
    // If the trimmed text equals an item's display text, that item's path is returned. Otherwise
    // the text itself is returned, which may be empty.
    const QString text = Combo1->currentText().trimmed();
    // An item's full text stands for its path.
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i) == text)
            return Combo1->itemData(i).toString();
    return text;
}

void FrmComSet::onOk()
{
    const QString path = chosenPath();
    // An empty choice clears gComPort but leaves the ini value unchanged.
    gComPort = path.toStdString();
    if (!path.isEmpty())
        WriteIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "comPort", gComPort);
    // The timer is stopped so that no refill runs after the dialog has been accepted.
    ReShowComPortTimer->stop();
    accept();
}
