#pragma once

// A small HTTP server on 127.0.0.1 for the orbital element tests: canned
// answers by path (with query), optionally over TLS with a given
// certificate. Every request's path is recorded. An answer may come late,
// never, or without end (sent as the client takes it, so the server itself
// holds little).

#include <QFile>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

struct CannedAnswer {
    enum class Send {
        Whole,    // the body with its length
        Never,    // the request is taken and never answered
        Chunked,  // the body repeated without end, in chunks
        Declared, // the body repeated without end under a length of streamLimit
        Unframed, // the body repeated without end, no length
    };
    int status = 200;
    QByteArray body;
    Send send = Send::Whole;
    int delayMs = 0; // Whole: the answer comes this late
};

class TleServer : public QObject {
public:
    // tls: serve HTTPS with the certificate and key (PEM files).
    explicit TleServer(const QString &certFile = {}, const QString &keyFile = {})
    {
        if (certFile.isEmpty()) {
            server_ = std::make_unique<QTcpServer>();
        } else {
            auto ssl = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            QFile cert(certFile), key(keyFile);
            cert.open(QIODevice::ReadOnly);
            key.open(QIODevice::ReadOnly);
            config.setLocalCertificate(QSslCertificate(cert.readAll()));
            config.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(config);
            server_ = std::move(ssl);
        }
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
        server_->listen(QHostAddress::LocalHost, 0);
    }

    QString base() const
    {
        const bool tls = qobject_cast<QSslServer *>(server_.get()) != nullptr;
        return QStringLiteral("%1://127.0.0.1:%2").arg(tls ? "https" : "http").arg(server_->serverPort());
    }

    // Answers for a path with its query ("/x.txt", "/NORAD/elements/gp.php?NAME=...").
    QHash<QString, CannedAnswer> answers;
    CannedAnswer fallback{404, "not found"}; // for every other path
    QStringList requests;
    // Called with each request's path as it comes, before it is answered.
    std::function<void(const QString &)> onRequest;
    // Requests taken before the server stops listening (-1: no end).
    int listenFor = -1;
    // An answer without end stops here, so a client that never stops
    // cannot hold a test forever.
    qint64 streamLimit = qint64(512) * 1024 * 1024;
    qint64 streamed = 0; // bytes of such answers sent so far

private:
    void accept()
    {
        while (QTcpSocket *s = server_->nextPendingConnection()) {
            auto *buffer = new QByteArray;
            QObject::connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
                delete buffer;
                s->deleteLater();
            });
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                buffer->append(s->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QList<QByteArray> first = buffer->left(buffer->indexOf("\r\n")).split(' ');
                const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
                buffer->clear();
                requests << path;
                if (listenFor > 0 && --listenFor == 0)
                    server_->close();
                if (onRequest)
                    onRequest(path);
                answer(s, answers.value(path, fallback));
            });
        }
    }

    void answer(QTcpSocket *s, const CannedAnswer &a)
    {
        using Send = CannedAnswer::Send;
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: text/plain\r\n";
        switch (a.send) {
        case Send::Never:
            return;
        case Send::Whole: {
            const QByteArray reply = head + "Content-Length: " + QByteArray::number(a.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + a.body;
            auto send = [s, reply] {
                s->write(reply);
                s->disconnectFromHost();
            };
            if (a.delayMs > 0)
                QTimer::singleShot(a.delayMs, s, send);
            else
                send();
            return;
        }
        case Send::Chunked:
            s->write(head + "Transfer-Encoding: chunked\r\n\r\n");
            break;
        case Send::Declared:
            s->write(head + "Content-Length: " + QByteArray::number(streamLimit) + "\r\n\r\n");
            break;
        case Send::Unframed:
            s->write(head + "Connection: close\r\n\r\n");
            break;
        }
        // 64 KiB pieces of the body, written while the socket has room.
        QByteArray piece;
        while (piece.size() < 64 * 1024)
            piece += a.body.isEmpty() ? QByteArray("x") : a.body;
        piece.truncate(64 * 1024);
        const bool chunked = a.send == Send::Chunked;
        auto sent = std::make_shared<qint64>(0);
        auto pump = [this, s, piece, chunked, sent] {
            if (s->state() != QAbstractSocket::ConnectedState || *sent >= streamLimit)
                return;
            while (s->bytesToWrite() < 256 * 1024 && *sent < streamLimit) {
                const QByteArray part = piece.left(int(std::min<qint64>(piece.size(), streamLimit - *sent)));
                s->write(chunked ? QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n" : part);
                *sent += part.size();
                streamed += part.size();
            }
            if (*sent >= streamLimit) {
                if (chunked)
                    s->write("0\r\n\r\n");
                s->disconnectFromHost();
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, pump);
        pump();
    }

    std::unique_ptr<QTcpServer> server_;
};
