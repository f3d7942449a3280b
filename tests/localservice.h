#pragma once

// A one-shot HTTP service on 127.0.0.1 that answers every request with the given status
// and body and keeps the request it saw: the update service, without the network. With a
// declared length it announces that many bytes, sends the body and keeps the connection
// open, as a service that streams on.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class LocalService : public QTcpServer
{
public:
    QByteArray status = "200 OK";
    QByteArray body;
    QByteArray declaredLength;
    QByteArray request;

    LocalService()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                const QByteArray length = declaredLength.isEmpty() ? QByteArray::number(body.size()) : declaredLength;
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + length
                              + "\r\nConnection: close\r\n\r\n" + body);
                if (declaredLength.isEmpty())
                    socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
};
