#include "platform/net/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

int ConnectTo(int port) {
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (client >= 0 && ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return client;
    if (client >= 0) ::close(client);
    return -1;
}

} // namespace

// A connection made before the server takes the socket is already accepted by the kernel: it has
// TCP_NODELAY only when the socket had it before it listened. Without it a small answer's second
// write waits some 40 ms for the client's delayed acknowledgement.
TEST(LoopbackSocket, EveryConnectionTakenFromItSendsWithoutDelayTheEarlyOnesToo) {
    int port = -1;
    const int listening = platform::ListenOnLoopback(port);
    ASSERT_GE(listening, 0);
    ASSERT_GT(port, 0);
    const int client = ConnectTo(port);
    ASSERT_GE(client, 0);

    const int accepted = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(accepted, 0);
    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    ASSERT_EQ(::getsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0);

    sockaddr_in local{};
    socklen_t localSize = sizeof local;
    ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr*>(&local), &localSize), 0);
    EXPECT_EQ(local.sin_addr.s_addr, htonl(INADDR_LOOPBACK)); // never reachable from outside
    ::close(accepted);
    ::close(client);
    ::close(listening);
}
