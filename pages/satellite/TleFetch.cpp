#include "pages/satellite/TleFetch.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"
#include "pages/satellite/TleImport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t kMaxQueryLines = 1001;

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
    QEventLoop loop;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > limits.maxBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(limits.timeoutMs + 1000, &loop, [&] { reply->abort(); });
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge)
        result.error = QStringLiteral("The answer is too large.");
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (status != 200)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    else {
        result.ok = true;
        result.body = reply->readAll();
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
        if (!r.ok)
            continue;
        for (const std::string &line : TleLines(std::string_view(r.body.constData(), std::size_t(r.body.size())))) {
            if (Trim(line) == "No GP data found")
                continue;
            if (result.lines.size() >= kMaxQueryLines) {
                result.error = QStringLiteral("Too many lines.");
                result.lines.clear();
                return result;
            }
            result.lines.push_back(GetTrimStr(line));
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
