#include "shell/PageRegistry.h"

// A page library provides its page <Form> as class <Form> (constructor
// taking the parent widget) in pages/<folder>/<Form>.h; each page found
// here is registered under its form name.

#if __has_include("pages/channels/frmCommChInfo.h")
#include "pages/channels/frmCommChInfo.h"
#define KEL7_PAGE_frmCommChInfo 1
#endif
#if __has_include("pages/channels/FrmCHBatch.h")
#include "pages/channels/FrmCHBatch.h"
#define KEL7_PAGE_FrmCHBatch 1
#endif
#if __has_include("pages/settings/FrmOptFeatures.h")
#include "pages/settings/FrmOptFeatures.h"
#define KEL7_PAGE_FrmOptFeatures 1
#endif
#if __has_include("pages/settings/FrmKeyAssignm.h")
#include "pages/settings/FrmKeyAssignm.h"
#define KEL7_PAGE_FrmKeyAssignm 1
#endif
#if __has_include("pages/settings/FrmScanInfo.h")
#include "pages/settings/FrmScanInfo.h"
#define KEL7_PAGE_FrmScanInfo 1
#endif
#if __has_include("pages/settings/FrmEmbMsg.h")
#include "pages/settings/FrmEmbMsg.h"
#define KEL7_PAGE_FrmEmbMsg 1
#endif
#if __has_include("pages/settings/FrmAprs.h")
#include "pages/settings/FrmAprs.h"
#define KEL7_PAGE_FrmAprs 1
#endif
#if __has_include("pages/settings/FrmFM.h")
#include "pages/settings/FrmFM.h"
#define KEL7_PAGE_FrmFM 1
#endif
#if __has_include("pages/settings/FrmTestData.h")
#include "pages/settings/FrmTestData.h"
#define KEL7_PAGE_FrmTestData 1
#endif
#if __has_include("pages/settings/Frm_TFM.h")
#include "pages/settings/Frm_TFM.h"
#define KEL7_PAGE_Frm_TFM 1
#endif
#if __has_include("pages/signalling/FrmDTMF.h")
#include "pages/signalling/FrmDTMF.h"
#define KEL7_PAGE_FrmDTMF 1
#endif
#if __has_include("pages/signalling/Frm2Tone.h")
#include "pages/signalling/Frm2Tone.h"
#define KEL7_PAGE_Frm2Tone 1
#endif
#if __has_include("pages/signalling/Frm5Tone.h")
#include "pages/signalling/Frm5Tone.h"
#define KEL7_PAGE_Frm5Tone 1
#endif
#if __has_include("pages/signalling/FrmAlert.h")
#include "pages/signalling/FrmAlert.h"
#define KEL7_PAGE_FrmAlert 1
#endif
#if __has_include("pages/signalling/Frm_MDC.h")
#include "pages/signalling/Frm_MDC.h"
#define KEL7_PAGE_Frm_MDC 1
#endif
#if __has_include("pages/signalling/FrmFleetSync.h")
#include "pages/signalling/FrmFleetSync.h"
#define KEL7_PAGE_FrmFleetSync 1
#endif
#if __has_include("pages/satellite/Frm_Satellite.h")
#include "pages/satellite/Frm_Satellite.h"
#define KEL7_PAGE_Frm_Satellite 1
#endif
#if __has_include("pages/satellite/Frm_Pic.h")
#include "pages/satellite/Frm_Pic.h"
#define KEL7_PAGE_Frm_Pic 1
#endif

void RegisterKnownPages()
{
#ifdef KEL7_PAGE_frmCommChInfo
    PageRegistry::add(QStringLiteral("frmCommChInfo"), [](QWidget *parent) -> QWidget * { return new frmCommChInfo(parent); });
#endif
#ifdef KEL7_PAGE_FrmCHBatch
    PageRegistry::add(QStringLiteral("FrmCHBatch"), [](QWidget *parent) -> QWidget * { return new FrmCHBatch(parent); });
#endif
#ifdef KEL7_PAGE_FrmOptFeatures
    PageRegistry::add(QStringLiteral("FrmOptFeatures"), [](QWidget *parent) -> QWidget * { return new FrmOptFeatures(parent); });
#endif
#ifdef KEL7_PAGE_FrmKeyAssignm
    PageRegistry::add(QStringLiteral("FrmKeyAssignm"), [](QWidget *parent) -> QWidget * { return new FrmKeyAssignm(parent); });
#endif
#ifdef KEL7_PAGE_FrmScanInfo
    PageRegistry::add(QStringLiteral("FrmScanInfo"), [](QWidget *parent) -> QWidget * { return new FrmScanInfo(parent); });
#endif
#ifdef KEL7_PAGE_FrmEmbMsg
    PageRegistry::add(QStringLiteral("FrmEmbMsg"), [](QWidget *parent) -> QWidget * { return new FrmEmbMsg(parent); });
#endif
#ifdef KEL7_PAGE_FrmAprs
    PageRegistry::add(QStringLiteral("FrmAprs"), [](QWidget *parent) -> QWidget * { return new FrmAprs(parent); });
#endif
#ifdef KEL7_PAGE_FrmFM
    PageRegistry::add(QStringLiteral("FrmFM"), [](QWidget *parent) -> QWidget * { return new FrmFM(parent); });
#endif
#ifdef KEL7_PAGE_FrmTestData
    PageRegistry::add(QStringLiteral("FrmTestData"), [](QWidget *parent) -> QWidget * { return new FrmTestData(parent); });
#endif
#ifdef KEL7_PAGE_Frm_TFM
    PageRegistry::add(QStringLiteral("Frm_TFM"), [](QWidget *parent) -> QWidget * { return new Frm_TFM(parent); });
#endif
#ifdef KEL7_PAGE_FrmDTMF
    PageRegistry::add(QStringLiteral("FrmDTMF"), [](QWidget *parent) -> QWidget * { return new FrmDTMF(parent); });
#endif
#ifdef KEL7_PAGE_Frm2Tone
    PageRegistry::add(QStringLiteral("Frm2Tone"), [](QWidget *parent) -> QWidget * { return new Frm2Tone(parent); });
#endif
#ifdef KEL7_PAGE_Frm5Tone
    PageRegistry::add(QStringLiteral("Frm5Tone"), [](QWidget *parent) -> QWidget * { return new Frm5Tone(parent); });
#endif
#ifdef KEL7_PAGE_FrmAlert
    PageRegistry::add(QStringLiteral("FrmAlert"), [](QWidget *parent) -> QWidget * { return new FrmAlert(parent); });
#endif
#ifdef KEL7_PAGE_Frm_MDC
    PageRegistry::add(QStringLiteral("Frm_MDC"), [](QWidget *parent) -> QWidget * { return new Frm_MDC(parent); });
#endif
#ifdef KEL7_PAGE_FrmFleetSync
    PageRegistry::add(QStringLiteral("FrmFleetSync"), [](QWidget *parent) -> QWidget * { return new FrmFleetSync(parent); });
#endif
#ifdef KEL7_PAGE_Frm_Satellite
    PageRegistry::add(QStringLiteral("Frm_Satellite"), [](QWidget *parent) -> QWidget * { return new Frm_Satellite(parent); });
#endif
#ifdef KEL7_PAGE_Frm_Pic
    PageRegistry::add(QStringLiteral("Frm_Pic"), [](QWidget *parent) -> QWidget * { return new Frm_Pic(parent); });
#endif
}
