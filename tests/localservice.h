#pragma once

// A one-shot HTTP service on 127.0.0.1 that answers every request with the given status
// and body and keeps the request it saw: the update service, without the network.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class LocalService : public QTcpServer
{
public:
    QByteArray status = "200 OK";
    QByteArray body;
    QByteArray request;

    LocalService()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
};
