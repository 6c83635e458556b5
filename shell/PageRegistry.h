#pragma once

// The pages the main window opens, by form name ("frmCommChInfo",
// "FrmOptFeatures", ...). A command whose page has no factory here stays
// present and disabled. Page libraries are wired in by PageCatalog.cpp;
// tests add fakes.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

using PageFactory = std::function<QWidget *(QWidget *parent)>;

namespace PageRegistry {
// Replaces any factory of the same name.
void add(const QString &name, PageFactory factory);
void remove(const QString &name);
bool has(const QString &name);
// A new page widget (objectName set to the name), or nullptr.
QWidget *create(const QString &name, QWidget *parent = nullptr);
QStringList names();
} // namespace PageRegistry

// Registers the factories of every page library that is built.
void RegisterKnownPages();

// Form names of the pages.
namespace PageName {
inline const char *const ChannelInfo = "frmCommChInfo";
inline const char *const ChannelEdit = "FrmCHInfoEdit";
inline const char *const OptFeatures = "FrmOptFeatures";
inline const char *const KeyAssignm = "FrmKeyAssignm";
inline const char *const ScanInfo = "FrmScanInfo";
inline const char *const Dtmf = "FrmDTMF";
inline const char *const Tone2 = "Frm2Tone";
inline const char *const Tone5 = "Frm5Tone";
inline const char *const Alert = "FrmAlert";
inline const char *const Mdc = "Frm_MDC";
inline const char *const Aprs = "FrmAprs";
inline const char *const Fm = "FrmFM";
inline const char *const Satellite = "Frm_Satellite";
inline const char *const EmbMsg = "FrmEmbMsg";
inline const char *const FleetSync = "FrmFleetSync";
inline const char *const TestData = "FrmTestData";
inline const char *const Batch = "FrmCHBatch";
inline const char *const Tfm = "Frm_TFM";
inline const char *const BootPicture = "Frm_Pic";
} // namespace PageName
