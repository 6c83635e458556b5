#include "pages/satellite/TleFetch.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"
#include "pages/satellite/TleImport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t kMaxQueryLines = 1001;
// What the network layer may hold of an answer before it is read.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// While a fetch waits, the user's input to any window is dropped: kept for
// later it would act once the fetch is over (a second download, a close of
// the page), and acted on at once it could close or replace what the fetch
// works for. Painting and timers go on.
class InputDrop : public QObject {
public:
    InputDrop()
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~InputDrop() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    void stop() { active_ = false; }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!active_)
            return false;
        switch (e->type()) {
        case QEvent::Shortcut: // sent for a key, not by the window system itself
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return e->spontaneous();
        case QEvent::Close: // a window's close button
            if (!e->spontaneous())
                return false;
            e->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    bool active_ = true;
};

bool cannotConnect(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

bool timedOut(QNetworkReply::NetworkError e)
{
    // The transfer timeout of the request aborts it as canceled.
    return e == QNetworkReply::OperationCanceledError || e == QNetworkReply::TimeoutError ||
           e == QNetworkReply::ProxyTimeoutError;
}

} // namespace

FetchResult FetchUrl(const QUrl &url, const FetchLimits &limits)
{
    FetchResult result;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        result.error = QStringLiteral("Not an http or https address: ") + url.toString();
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    QEventLoop loop;
    InputDrop drop;
    QByteArray body;
    bool tooLarge = false;
    auto refuse = [&] {
        if (!tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // The answer is taken as it comes, up to one byte beyond the cap.
    auto take = [&] {
        while (!tooLarge && reply->bytesAvailable() > 0) {
            const QByteArray part = reply->read(std::min(kReadBufferBytes, limits.maxBytes + 1 - body.size()));
            if (part.isEmpty())
                break;
            // One block for the whole answer: growing by steps would leave
            // the steps' copies behind.
            if (body.capacity() < body.size() + part.size())
                body.reserve(limits.maxBytes + 1);
            body += part;
            if (body.size() > limits.maxBytes)
                refuse();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes)
            refuse();
        else if (length.isValid())
            body.reserve(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        drop.stop();
        loop.quit();
    });
    bool late = false;
    QTimer::singleShot(limits.timeoutMs + 1000, &loop, [&] {
        late = true;
        reply->abort();
    });
    if (!reply->isFinished())
        loop.exec();
    drop.stop();
    const bool interrupted = !reply->isFinished(); // the application is quitting
    if (interrupted)
        reply->abort();
    take();
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        result.error = QStringLiteral("The answer is too large.");
    } else if (interrupted) {
        result.error = reply->errorString();
        result.noAnswer = true;
    } else if (late || timedOut(error)) {
        result.error = QStringLiteral("The server did not answer in time.");
        result.noAnswer = true;
    } else if (error != QNetworkReply::NoError) {
        result.error = reply->errorString();
        result.noAnswer = cannotConnect(error);
    } else if (status != 200) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        result.ok = true;
        result.body = body;
    }
    return result;
}

QUrl TleQueryUrl(const QString &base, const QString &name)
{
    QString b = base;
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    const QByteArray encoded = QUrl::toPercentEncoding(name);
    return QUrl(b + QStringLiteral("/NORAD/elements/gp.php?NAME=") + QString::fromLatin1(encoded) +
                    QStringLiteral("&FORMAT=tle"),
                QUrl::StrictMode);
}

std::optional<QUrl> OtherAddress(const QString &typed, QString *why)
{
    const QString t = typed.trimmed();
    auto refuse = [why](const QString &reason) -> std::optional<QUrl> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (t.isEmpty())
        return refuse(QStringLiteral("No address."));
    const bool hasScheme = t.contains(QStringLiteral("://"));
    const QUrl url(hasScheme ? t : QStringLiteral("https://") + t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refuse(QStringLiteral("Not an address: ") + t);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return refuse(QStringLiteral("Only http and https addresses are fetched: ") + t);
    return url;
}

ByNameResult DownTleByName(const QString &base, const std::function<void(int)> &progress,
                           const FetchLimits &limits, int serviceCheckMs)
{
    ByNameResult result;
    if (progress)
        progress(0);
    FetchLimits check = limits;
    check.timeoutMs = serviceCheckMs;
    const FetchResult root = FetchUrl(QUrl(base), check);
    if (!root.ok) {
        result.error = root.error;
        return result;
    }
    for (const std::string &name : TleQueryNames()) {
        const FetchResult r = FetchUrl(TleQueryUrl(base, QString::fromStdString(name)), limits);
        if (!r.ok && r.noAnswer) {
            // A service that stalls or cannot be reached would keep every
            // further name waiting for its time limit.
            result.error = r.error;
            result.lines.clear();
            return result;
        }
        if (!r.ok)
            continue;
        std::vector<std::string> answer;
        for (const std::string &line : TleLines(std::string_view(r.body.constData(), std::size_t(r.body.size()))))
            if (Trim(line) != "No GP data found")
                answer.push_back(GetTrimStr(line));
        // Only whole sets join the collection, so one answer of other text
        // cannot shift the sets of the names after it.
        for (const std::string &line : TleSetLines(answer)) {
            if (result.lines.size() >= kMaxQueryLines) {
                result.error = QStringLiteral("Too many lines.");
                result.lines.clear();
                return result;
            }
            result.lines.push_back(line);
        }
        if (progress)
            progress(TleQueryProgress(result.lines.size()));
    }
    if (result.lines.empty()) {
        result.error = QStringLiteral("No element sets.");
        return result;
    }
    std::string text;
    for (const std::string &line : result.lines)
        text += line + "\r\n";
    // A copy for the operator; a file that cannot be written does not fail the import.
    std::error_code ec;
    std::filesystem::create_directories(AppPaths::instance().userDataDir(), ec);
    WriteFileAtomic(AppPaths::instance().userDataDir() / "abc.txt", text);
    result.ok = true;
    return result;
}
