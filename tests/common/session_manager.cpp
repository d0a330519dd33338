// A session manager of the tests' own (XSMP, through libSM), as a desktop session has one: it
// listens on a local socket alone, prints its address as "SESSION_MANAGER=...", and, for each line
// "checkpoint" or "shutdown" read on its input, asks every client to save, letting it interact:
// a checkpoint of the session, which goes on, or the session's end, after which the client is told
// to die once it has saved. What the clients do is printed, one line each ("registered",
// "interact-request", "save-done", "die-sent", "closed", "lost").
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// One poll loop in main drives everything: lines on standard input start saves, the listener
// yields ICE connections, and messages on those connections run the callbacks that newClient
// installs. Two tables are kept side by side, clients for the session protocol and accepted for
// the ICE connection beneath it, and a client's index in one need not match its index in the
// other. A departed entry becomes NULL and its slot is not used again, so loops over either table
// must skip NULL. The shuttingDown flag carries the last command from the loop to saveDone, which
// answers the clients by it.
#define MAX_CLIENTS 8
static SmsConn clients[MAX_CLIENTS];
static IceConn accepted[MAX_CLIENTS];
static int acceptedCount = 0;
static int clientCount = 0;
static int shuttingDown = 0;

static void say(const char *what)
{
    // Standard output is fully buffered when it is a pipe, so without the flush a reader waiting
    // for this line would not see it yet.
    printf("%s\n", what);
    fflush(stdout);
}

// The previous id is not looked at: whoever registers gets a newly generated id. The generated
// string belongs to this function, which frees it once the reply is made.
static Status registerClient(SmsConn conn, SmPointer data, char *previousId)
{
    (void)data;
    (void)previousId;
    char *id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    free(id);
    say("registered");
    return 1;
}
// Leave is given at once, whatever the dialog type, so a client that asked can go on to its dialog
// without a further command.
static void interactRequest(SmsConn conn, SmPointer data, int dialogType)
{
    (void)data;
    (void)dialogType;
    say("interact-request");
    SmsInteract(conn);
}
static void interactDone(SmsConn conn, SmPointer data, Bool cancel)
{
    (void)conn;
    (void)data;
    say(cancel ? "interact-done cancel" : "interact-done");
}
// A client's own request for a save is left without effect; saves start only from the command
// lines that main reads.
static void saveRequest(SmsConn conn, SmPointer data, int type, Bool shutdown, int style, Bool fast,
                        Bool global)
{
    (void)conn;
    (void)data;
    (void)type;
    (void)shutdown;
    (void)style;
    (void)fast;
    (void)global;
}
// The second phase is granted at once, without waiting for other clients to finish their first.
static void phase2Request(SmsConn conn, SmPointer data)
{
    (void)data;
    say("phase2-request");
    SmsSaveYourselfPhase2(conn);
}
static void saveDone(SmsConn conn, SmPointer data, Bool success)
{
    (void)data;
    say(success ? "save-done" : "save-done failed");
    // The answer depends on the latest command, not on one remembered for each client. After a
    // checkpoint the client is told that the save is complete and lives on; after a shutdown it is
    // told to die, even when it reported a failed save.
    if (shuttingDown) {
        SmsDie(conn);
        say("die-sent");
    } else {
        SmsSaveComplete(conn);
    }
}
static void closeConnection(SmsConn conn, SmPointer data, int count, char **reasons)
{
    (void)data;
    (void)count;
    (void)reasons;
    say("closed");
    for (int i = 0; i < clientCount; ++i)
        if (clients[i] == conn)
            clients[i] = NULL;
    // The ICE connection must be fetched before SmsCleanUp, which frees conn.
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    for (int i = 0; i < acceptedCount; ++i)
        if (accepted[i] == ice)
            accepted[i] = NULL;
    // Without negotiation the connection closes at once instead of asking the other side first.
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}
// libSM hands over both the array and the properties in it, so each property is freed, then the
// array. Nothing is stored, which is why getProperties answers with an empty list.
static void setProperties(SmsConn c, SmPointer d, int n, SmProp **props)
{
    (void)c;
    (void)d;
    for (int i = 0; i < n; ++i)
        SmFreeProperty(props[i]);
    free(props);
}
static void deleteProperties(SmsConn c, SmPointer d, int n, char **names)
{
    (void)c;
    (void)d;
    (void)n;
    (void)names;
}
static void getProperties(SmsConn c, SmPointer d)
{
    (void)d;
    SmsReturnProperties(c, 0, NULL);
}

static Status newClient(SmsConn conn, SmPointer data, unsigned long *mask, SmsCallbacks *cb,
                        char **failure)
{
    (void)data;
    (void)failure;
    // Returning 0 refuses the client. The count never goes down, so this limits the clients over
    // the whole run, not those present at one time.
    if (clientCount == MAX_CLIENTS)
        return 0;
    clients[clientCount] = conn;
    ++clientCount;
    *mask = 0;
    // libSM takes a callback only when its bit is in the mask, so each assignment and the bit
    // after it belong together.
    cb->register_client.callback = registerClient;
    *mask |= SmsRegisterClientProcMask;
    cb->interact_request.callback = interactRequest;
    *mask |= SmsInteractRequestProcMask;
    cb->interact_done.callback = interactDone;
    *mask |= SmsInteractDoneProcMask;
    cb->save_yourself_request.callback = saveRequest;
    *mask |= SmsSaveYourselfRequestProcMask;
    cb->save_yourself_phase2_request.callback = phase2Request;
    *mask |= SmsSaveYourselfP2RequestProcMask;
    cb->save_yourself_done.callback = saveDone;
    *mask |= SmsSaveYourselfDoneProcMask;
    cb->close_connection.callback = closeConnection;
    *mask |= SmsCloseConnectionProcMask;
    cb->set_properties.callback = setProperties;
    *mask |= SmsSetPropertiesProcMask;
    cb->delete_properties.callback = deleteProperties;
    *mask |= SmsDeletePropertiesProcMask;
    cb->get_properties.callback = getProperties;
    *mask |= SmsGetPropertiesProcMask;
    return 1;
}

static Bool anyHost(char *host)
{
    (void)host;
    return True;
}

int main(void)
{
    // A client gone is told as "lost" and let go; the default would end this program.
    IceSetIOErrorHandler([](IceConn) {});
    char error[256];
    if (!SmsInitialize("mv-test-sm", "1.0", newClient, NULL, anyHost, sizeof error, error)) {
        fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = NULL;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    // Only the local socket: no network.
    int local = -1;
    for (int i = 0; i < count; ++i) {
        char *id = IceGetListenConnectionString(listeners[i]);
        if (strncmp(id, "local/", 6) == 0)
            local = i;
        free(id);
    }
    if (local < 0) {
        fprintf(stderr, "no local listener\n");
        return 1;
    }
    // No authentication: the socket is the test's alone.
    IceSetHostBasedAuthProc(listeners[local], anyHost);
    char *address = IceGetListenConnectionString(listeners[local]);
    printf("SESSION_MANAGER=%s\n", address);
    fflush(stdout);
    free(address);
    char line[64];
    for (;;) {
        struct pollfd fds[2 + MAX_CLIENTS];
        int n = 0;
        fds[n].fd = 0;
        fds[n].events = POLLIN;
        ++n;
        fds[n].fd = IceGetListenConnectionNumber(listeners[local]);
        fds[n].events = POLLIN;
        ++n;
        // Maps a poll entry back to its slot in accepted, as empty slots are left out. With slot 0
        // empty and slots 1 and 2 live, fds[2] and fds[3] are theirs, which holds 1 and 2, and n
        // ends at 4.
        int which[MAX_CLIENTS];
        for (int i = 0; i < acceptedCount; ++i) {
            if (!accepted[i])
                continue;
            fds[n].fd = IceConnectionNumber(accepted[i]);
            fds[n].events = POLLIN;
            which[n - 2] = i;
            ++n;
        }
        if (poll(fds, n, -1) < 0)
            return 1;
        // A closed pipe may report only POLLHUP; fgets then finds the end of input and the program
        // ends with status 0.
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            if (!fgets(line, sizeof line, stdin))
                return 0;
            // Only the first eight characters count, so the newline does no harm; a line that
            // starts otherwise is taken as a checkpoint.
            const int shutdown = strncmp(line, "shutdown", 8) == 0;
            shuttingDown = shutdown;
            for (int i = 0; i < clientCount; ++i)
                if (clients[i])
                    SmsSaveYourself(clients[i], SmSaveBoth, shutdown, SmInteractStyleAny, False);
            say(shutdown ? "asked shutdown" : "asked checkpoint");
        }
        if (fds[1].revents & POLLIN) {
            IceAcceptStatus status;
            IceConn ice = IceAcceptConnection(listeners[local], &status);
            if (ice) {
                IceConnectStatus state;
                // The connection's setup is carried through here, so only accepted connections
                // enter the table.
                while ((state = IceConnectionStatus(ice)) == IceConnectPending)
                    IceProcessMessages(ice, NULL, NULL);
                if (state != IceConnectAccepted) {
                    IceCloseConnection(ice);
                    say("refused");
                } else if (acceptedCount < MAX_CLIENTS) {
                    accepted[acceptedCount++] = ice;
                }
            }
        }
        // The bound is the n that was polled: a connection accepted just above has no entry in fds
        // and waits for the next round.
        for (int k = 2; k < n; ++k) {
            if (!(fds[k].revents & (POLLIN | POLLHUP)))
                continue;
            const int i = which[k - 2];
            if (!accepted[i])
                continue;
            if (IceProcessMessages(accepted[i], NULL, NULL) == IceProcessMessagesIOError) {
                say("lost");
                for (int c = 0; c < clientCount; ++c)
                    if (clients[c] && SmsGetIceConnection(clients[c]) == accepted[i]) {
                        // The session's side goes first, while the ICE connection it refers to
                        // still exists.
                        SmsCleanUp(clients[c]);
                        clients[c] = NULL;
                    }
                IceCloseConnection(accepted[i]);
                accepted[i] = NULL;
            }
        }
    }
}
