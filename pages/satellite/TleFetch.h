#pragma once

// Orbital element text over HTTP and HTTPS (Qt Network). A fetch waits in a
// local event loop, so the windows keep drawing while it runs; the user's
// input that comes meanwhile (clicks, keys, a window's close) is dropped,
// not kept for later. Certificates are verified; a TLS error, a status
// other than 200, a response above the size cap or one slower than the
// time limit fails the fetch. The answer is read as it comes, so no more
// than the cap and a small read buffer is held however the server sends.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FetchLimits {
    int timeoutMs = 20000;
    qint64 maxBytes = 4 * 1024 * 1024;
};

struct FetchResult {
    bool ok = false;
    QByteArray body;
    QString error;        // why it failed
    bool noAnswer = false; // failed for want of an answer: no connection, or none in time
};

FetchResult FetchUrl(const QUrl &url, const FetchLimits &limits = {});

// The service's query of one name (percent-encoded) in the element format.
QUrl TleQueryUrl(const QString &base, const QString &name);

// An address typed as "Other": trimmed; "https://" in front when it names
// no scheme; only http and https. nullopt (and why) for anything else.
std::optional<QUrl> OtherAddress(const QString &typed, QString *why = nullptr);

// The query by name: the service root must answer; then every built-in
// name is asked, names the service answers with another status are
// skipped, "No GP data found" adds nothing, and of every other answer only
// its whole element sets are kept. A name that gets no answer in
// time or no connection ends the whole query as failed. progress gets
// 0..100 as lines come in. The collected lines are kept in abc.txt in the
// per-user folder.
struct ByNameResult {
    bool ok = false;
    std::vector<std::string> lines;
    QString error;
};
ByNameResult DownTleByName(const QString &base, const std::function<void(int)> &progress,
                           const FetchLimits &limits = {}, int serviceCheckMs = 500);
