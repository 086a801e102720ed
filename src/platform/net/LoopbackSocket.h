#pragma once

namespace platform {

// A TCP socket on 127.0.0.1 at a free port, listening at once, for a server whose address must be
// known before the server can take connections: those made meanwhile wait in it. TCP_NODELAY is
// set before it listens, so every connection taken from it has it, the early ones included (an
// answer's header and body go out in two writes, which would otherwise wait on the client's
// delayed acknowledgement). Returns the socket and its port, or -1.
int ListenOnLoopback(int& port);

} // namespace platform
