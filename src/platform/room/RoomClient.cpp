/*
 * Turns the events of one link into handler calls and keeps the state that handlers read: the
 * player's own record, the other users and the last joined room. Requests go out through send;
 * what arrives passes from processEvents through handle to handleFrame, which updates the state
 * before it notifies. logout clears the session without waiting for the server, so loggedOut_ and
 * unansweredLogouts_ have to tell late frames of the old session from those of the next.
 */
#include "platform/room/RoomClient.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/room/TcpRoomLink.h"

namespace {

template <class Handler, class... Args>
void notify(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

// The answers to login and logout must get through while loggedOut_ is set, since LoginAccepted is
// what clears it.
bool isOfSession(RoomFrame::Kind kind) {
    using Kind = RoomFrame::Kind;
    return kind != Kind::LoginAccepted && kind != Kind::LoginRefused && kind != Kind::LoggedOut;
}

bool isVariable(const RoomObject::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->size() <= RoomClient::kMaxVariableSize;
    return std::holds_alternative<std::int32_t>(value);
}

void merge(RoomObject& known, const RoomObject& changed) {
    for (const auto& [name, value] : changed.entries()) {
        // A full set still takes new values for names it has: with 32 kept, a change to one of
        // them goes in and a 33rd name is ignored.
        const bool fits = known.has(name) || known.entries().size() < RoomClient::kMaxVariables;
        if (fits && isVariable(value)) known.put(name, value);
    }
}

}  // namespace

RoomClient::RoomClient(Endpoint server, std::string zone, Handlers handlers)
    : server_(std::move(server)), zone_(std::move(zone)), handlers_(std::move(handlers)) {}

void RoomClient::connect() {
    if (link_) return;
    link_ = openLink ? openLink() : std::make_unique<TcpRoomLink>(server_);
    // The link holds frames until it is open, so this can be handed over now, ahead of any login.
    send(RoomFrame::hello(zone_));
}

void RoomClient::login(const std::string& name, const std::string& password, const std::string& zone,
                       RoomObject params) {
    send(RoomFrame::login(name, password, zone, std::move(params)));
}

void RoomClient::logout() {
    loggedOut_ = true;
    // A request made before the server answers must not name the room or the user of the session that ended.
    forgetSession();
    // Without a link the request is dropped and no answer will come, so none is counted.
    if (link_) ++unansweredLogouts_;
    send(RoomFrame::logout());
}

void RoomClient::leaveRoom() {
    send(RoomFrame::leaveRoom(room_.id));
}

void RoomClient::sendExtension(const std::string& cmd, RoomObject params, const Room& room) {
    send(RoomFrame::request(cmd, std::move(params), room.id));
}

void RoomClient::send(const RoomFrame& frame) {
    if (link_) link_->send(frame);
}

void RoomClient::processEvents() {
    const std::int64_t deadline = Clock::uptime() + kMaxMillisecondsPerCall;
    // link_ is tested again each round because Refused and Closed destroy it.
    for (int handled = 0; link_ && handled < kMaxEventsPerCall; ++handled) {
        const std::optional<RoomLink::Event> event = link_->poll();
        if (!event) return;
        guarded("room event", [&] { handle(*event); });
        // Tested after the event, so each call makes progress even when one event takes longer
        // than the limit.
        if (Clock::uptime() >= deadline) return;
    }
}

void RoomClient::handle(const RoomLink::Event& event) {
    using Kind = RoomLink::Event::Kind;
    switch (event.kind) {
        case Kind::Opened: connected_ = true; return notify(handlers_.connection, true);
        // The link goes before the handler runs, so the handler may call connect again at once.
        case Kind::Refused: link_.reset(); return notify(handlers_.connection, false);
        case Kind::Frame: return handleFrame(event.frame);
        case Kind::Closed:
            link_.reset();
            connected_ = false;
            // Answers cannot arrive over another link; a leftover count would make loggedOut
            // mistake a later unrequested LoggedOut for one.
            unansweredLogouts_ = 0;
            forgetSession();
            return notify(handlers_.connectionLost);
    }
}

void RoomClient::handleFrame(const RoomFrame& frame) {
    using Kind = RoomFrame::Kind;
    const RoomObject& body = frame.body;
    if (loggedOut_ && isOfSession(frame.kind)) return;
    switch (frame.kind) {
        case Kind::LoginAccepted:
            // This comes first because it throws when the key is absent, and loggedOut_ must then
            // stay as it was.
            selfId_ = body.getInt("user");
            loggedOut_ = false;
            return notify(handlers_.login);
        case Kind::LoginRefused: return notify(handlers_.loginError);
        case Kind::LoggedOut: return loggedOut();
        case Kind::RoomJoined: return joinRoom(body);
        case Kind::JoinRefused: return notify(handlers_.roomJoinError);
        // Both values are looked up before notify tests the handler, so a malformed reply throws
        // even when nobody listens.
        case Kind::Reply: return notify(handlers_.extensionResponse, body.getText("cmd"), body.getObject("params"));
        case Kind::UserEntered:
            if (const RoomUser* user = updateUser(body)) notify(handlers_.userEntered, *user);
            return;
        case Kind::UserLeft: return removeUser(body.getInt("user"));
        case Kind::UserVariables:
            if (const RoomUser* user = updateUser(body)) notify(handlers_.userVariablesChanged, *user);
            return;
        default: return;
    }
}

void RoomClient::loggedOut() {
    // A LoggedOut that answers no request is the server ending the session, and takes effect
    // whatever loggedOut_ says.
    const bool answers = unansweredLogouts_ > 0;
    if (answers) --unansweredLogouts_;
    // Once a later login is accepted, the answer would end the new session.
    if (answers && !loggedOut_) return;
    forgetSession();
    notify(handlers_.logout);
}

void RoomClient::joinRoom(const RoomObject& body) {
    room_ = {body.getInt("room"), {}};
    merge(room_.variables, body.getObject("vars"));
    others_.clear();
    // The list includes the player, whose record updateUser merges into self_ rather than others_.
    for (const RoomObject& record : body.getArray("users")) updateUser(record);
    notify(handlers_.roomJoined);
}

void RoomClient::removeUser(int id) {
    if (id == selfId_) return notify(handlers_.userLeft, self_);
    // The extracted node keeps the user alive for the handler, though others_ no longer has it. An
    // unknown id, such as a newcomer turned away by updateUser, is ignored.
    if (const auto removed = others_.extract(id)) notify(handlers_.userLeft, removed.mapped());
}

// Null for a newcomer to a full room.
const RoomUser* RoomClient::updateUser(const RoomObject& record) {
    const int id = record.getInt("user");
    // Both keys are read before anything changes, so a malformed record throws without leaving an
    // empty user behind.
    const RoomObject& changed = record.getObject("vars");
    const bool isMe = id == selfId_;
    if (!isMe && !others_.contains(id) && others_.size() >= kMaxUsers) return nullptr;
    RoomUser& user = isMe ? self_ : others_[id];
    merge(user.variables, changed);
    return &user;
}

void RoomClient::forgetSession() {
    selfId_.reset();
    // Only the variables are cleared: assigning a fresh RoomUser would turn isMe false.
    self_.variables = {};
    others_.clear();
    room_ = {};
}
