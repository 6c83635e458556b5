#pragma once

// Document change notices. Core announces what changed; a page that shows
// it subscribes while it is open. The subscription ends with its owner.

#include <functional>
#include <memory>

enum class DocChange {
    Channel,  // one record of gFreData (1..642)
    Zones,    // zone table, zone names or channel counts
    Settings, // one settings record of gDocHead, by kind
    Whole,    // the whole document was replaced (New, Open, radio read)
};

// The settings records pages edit.
enum class SettingsKind {
    None,
    Options, Keys, Scan, EmbMsg, Aprs, Fm, TestData,
    Dtmf, TwoTone, FiveTone, FleetSync,
    Alert, Mdc,
    Satellite, Positions, Picture,
};

struct DocNotice {
    DocChange change = DocChange::Whole;
    int record = 0;                         // Channel: record index 1..642 (0: none)
    SettingsKind settings = SettingsKind::None;
    bool redrawRow = true;                  // Channel: false when the grid drew the row itself
};

class NoticeSubscription {
public:
    NoticeSubscription() = default;
    NoticeSubscription(NoticeSubscription &&) noexcept = default;
    NoticeSubscription &operator=(NoticeSubscription &&) noexcept = default;
    NoticeSubscription(const NoticeSubscription &) = delete;
    NoticeSubscription &operator=(const NoticeSubscription &) = delete;
    ~NoticeSubscription() { reset(); }

    void reset();
    bool active() const { return static_cast<bool>(mToken); }

private:
    friend NoticeSubscription SubscribeDocNotices(std::function<void(const DocNotice &)>);
    std::shared_ptr<int> mToken;
};

// Handlers run in the order they subscribed. A handler may subscribe or
// unsubscribe (itself or others) while a notice is delivered.
[[nodiscard]] NoticeSubscription SubscribeDocNotices(std::function<void(const DocNotice &)> handler);
void AnnounceDocChange(const DocNotice &notice);

inline void AnnounceChannel(int record, bool redrawRow = true)
{
    AnnounceDocChange({DocChange::Channel, record, SettingsKind::None, redrawRow});
}
inline void AnnounceZones() { AnnounceDocChange({DocChange::Zones}); }
inline void AnnounceSettings(SettingsKind kind) { AnnounceDocChange({DocChange::Settings, 0, kind}); }
inline void AnnounceWholeDocument() { AnnounceDocChange({DocChange::Whole}); }
