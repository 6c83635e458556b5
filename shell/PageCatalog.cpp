/*
 * Compiles in each page header and registers its factory only when the build defines the matching
 * KEL7_PAGE_ macro. A page without the macro gets no include and no registration, and its class is
 * never named here. Each factory only constructs the page with the given parent;
 * PageRegistry::create names the page afterwards.
 */
#include "shell/PageRegistry.h"

// A page library provides its page <Form> as class <Form> (constructor
// taking the parent widget) in pages/<folder>/<Form>.h. The build defines
// KEL7_PAGE_<Form> as that header for each one that exists.

#ifdef KEL7_PAGE_frmCommChInfo
#include KEL7_PAGE_frmCommChInfo
#endif
#ifdef KEL7_PAGE_FrmCHInfoEdit
#include KEL7_PAGE_FrmCHInfoEdit
#endif
#ifdef KEL7_PAGE_FrmCHBatch
#include KEL7_PAGE_FrmCHBatch
#endif
#ifdef KEL7_PAGE_FrmOptFeatures
#include KEL7_PAGE_FrmOptFeatures
#endif
#ifdef KEL7_PAGE_FrmKeyAssignm
#include KEL7_PAGE_FrmKeyAssignm
#endif
#ifdef KEL7_PAGE_FrmScanInfo
#include KEL7_PAGE_FrmScanInfo
#endif
#ifdef KEL7_PAGE_FrmEmbMsg
#include KEL7_PAGE_FrmEmbMsg
#endif
#ifdef KEL7_PAGE_FrmAprs
#include KEL7_PAGE_FrmAprs
#endif
#ifdef KEL7_PAGE_FrmFM
#include KEL7_PAGE_FrmFM
#endif
#ifdef KEL7_PAGE_FrmTestData
#include KEL7_PAGE_FrmTestData
#endif
#ifdef KEL7_PAGE_Frm_TFM
#include KEL7_PAGE_Frm_TFM
#endif
#ifdef KEL7_PAGE_FrmDTMF
#include KEL7_PAGE_FrmDTMF
#endif
#ifdef KEL7_PAGE_Frm2Tone
#include KEL7_PAGE_Frm2Tone
#endif
#ifdef KEL7_PAGE_Frm5Tone
#include KEL7_PAGE_Frm5Tone
#endif
#ifdef KEL7_PAGE_FrmAlert
#include KEL7_PAGE_FrmAlert
#endif
#ifdef KEL7_PAGE_Frm_MDC
#include KEL7_PAGE_Frm_MDC
#endif
#ifdef KEL7_PAGE_FrmFleetSync
#include KEL7_PAGE_FrmFleetSync
#endif
#ifdef KEL7_PAGE_Frm_Satellite
#include KEL7_PAGE_Frm_Satellite
#endif
#ifdef KEL7_PAGE_Frm_Pic
#include KEL7_PAGE_Frm_Pic
#endif

// Safe to call more than once: each add replaces the factory of the same name. Registration order
// does not matter, because lookups go by name.
void RegisterKnownPages()
{
#ifdef KEL7_PAGE_frmCommChInfo
    // Each key must equal the matching PageName constant (here ChannelInfo), because callers open
    // pages through those constants. A misspelt key leaves its page without a factory.
    PageRegistry::add(QStringLiteral("frmCommChInfo"), [](QWidget *parent) -> QWidget * { return new frmCommChInfo(parent); });
#endif
#ifdef KEL7_PAGE_FrmCHInfoEdit
    // The explicit QWidget * return type lets each lambda convert to PageFactory whatever the
    // page's own class is.
    PageRegistry::add(QStringLiteral("FrmCHInfoEdit"), [](QWidget *parent) -> QWidget * { return new FrmCHInfoEdit(parent); });
#endif
#ifdef KEL7_PAGE_FrmCHBatch
    // Registered as "FrmCHBatch", the value of PageName::Batch.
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
    // Frm_TFM, Frm_MDC, Frm_Satellite and Frm_Pic keep their underscores both in the key and in
    // the class name.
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
    // Key equals PageName::Satellite.
    PageRegistry::add(QStringLiteral("Frm_Satellite"), [](QWidget *parent) -> QWidget * { return new Frm_Satellite(parent); });
#endif
#ifdef KEL7_PAGE_Frm_Pic
    // Key equals PageName::BootPicture.
    PageRegistry::add(QStringLiteral("Frm_Pic"), [](QWidget *parent) -> QWidget * { return new Frm_Pic(parent); });
#endif
}
