#pragma once

// A small HTTP server on 127.0.0.1 for the orbital element tests: canned
// answers by path (with query), optionally over TLS with a given
// certificate. Every request's path is recorded.

#include <QFile>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

struct CannedAnswer {
    int status = 200;
    QByteArray body;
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
    QStringList requests;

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
                const CannedAnswer a = answers.value(path, CannedAnswer{404, "not found"});
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                                   QByteArray::number(a.body.size()) +
                                   "\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + a.body;
                s->write(reply);
                s->disconnectFromHost();
            });
        }
    }

    std::unique_ptr<QTcpServer> server_;
};
