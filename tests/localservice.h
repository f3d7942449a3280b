#pragma once

// A one-shot HTTP service on 127.0.0.1 that answers every request with the given status
// and body and keeps the request it saw: the update service, without the network. With a
// declared length it announces that many bytes, sends the body and keeps the connection
// open, as a service that streams on.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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

// An update service that answers with a chunked body without end, as fast as the other
// side takes it, until that side hangs up. It runs on a thread of its own, so it goes on
// sending while the program's own thread is busy, as a real server would.
class EndlessService
{
public:
    EndlessService()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 1) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~EndlessService()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_client >= 0)
            ::shutdown(m_client, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    EndlessService(const EndlessService &) = delete;
    EndlessService &operator=(const EndlessService &) = delete;

    quint16 port() const { return m_port; }
    /// Body bytes handed to the connection so far.
    qint64 sent() const { return m_sent; }
    /// The other side closed the connection.
    bool hungUp() const { return m_hungUp; }

private:
    void serve()
    {
        m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_client < 0)
            return;
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(m_client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, n);
        }
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
        const QByteArray chunk = "10000\r\n" + QByteArray("070000,") + QByteArray(0x10000 - 7, 'x') + "\r\n";
        if (::send(m_client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) < 0)
            return;
        while (!m_stop) {
            const ssize_t n = ::send(m_client, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
            if (n < 0)
                break;
            m_sent += n;
        }
        m_hungUp = !m_stop;
    }

    int m_listener = -1;
    int m_client = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_sent = 0;
    std::atomic<bool> m_hungUp = false;
};
