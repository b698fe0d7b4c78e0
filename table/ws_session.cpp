/*
 * Runs one client's WebSocket as two chains of handlers. Incoming text goes from read() through
 * onRead() to take(), which joins the room first and then hands it each message; outgoing text
 * goes from queue() through write() and onWrite(), one message at a time. The room's side enters
 * by send() and closeWith(), which post to the stream's executor. Each started operation holds a
 * shared reference, so the session must be owned by a shared_ptr before start() and lives until
 * its last handler has run.
 */
#include "table/ws_session.h"

#include <boost/asio/post.hpp>

#include "table/limits.h"
#include "table/replies.h"
#include "table_core/limits.h"
#include "table_core/server_message.h"

namespace table {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

// m_joinTimer takes its executor from m_ws, so m_ws has to stay declared before it.
WsSession::WsSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context,
                     std::shared_ptr<Room> room, std::unique_ptr<ConnectionTicket> ticket)
    : m_ws(std::move(socket)),
      m_joinTimer(m_ws.get_executor()),
      m_context(context),
      m_room(std::move(room)),
      m_ticket(std::move(ticket)) {}

// Leaves no room: finish() has, and the last reference may be dropped
// under the room's lock (its seats hold the session only weakly, and a
// seat's expired connection counts as gone).
WsSession::~WsSession() { m_context.sockets.remove(this); }

void WsSession::start(const beast::http::request<beast::http::string_body>& request) {
    // The WebSocket's own timeouts, set below, take over from the stream's deadline; one left
    // running would cut an open connection.
    beast::get_lowest_layer(m_ws).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = kHttpTimeout;
    // Beast pings at half its idle timeout and gives up at the end of it
    // when nothing came back.
    timeouts.idle_timeout = 2 * m_context.idlePing;
    timeouts.keep_alive_pings = true;
    m_ws.set_option(timeouts);
    m_ws.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
        response.set(beast::http::field::server, "korvessan-table");
    }));
    m_ws.read_message_max(table_core::kMaxMessageBytes);
    m_ws.text(true);
    m_ws.async_accept(request, beast::bind_front_handler(&WsSession::onAccept, shared_from_this()));
}

void WsSession::onAccept(beast::error_code error) {
    if (error) return finish();
    m_context.sockets.add(shared_from_this());
    m_joinTimer.expires_after(kJoinTimeout);
    // Cancelling cannot recall a wait that has already expired, so the handler also checks for a
    // seat or an end itself.
    m_joinTimer.async_wait([self = shared_from_this()](beast::error_code waitError) {
        if (waitError || self->m_player || self->m_finished) return;
        self->m_context.log.event("refused " + self->m_ticket->address() +
                                  ": no join within the time allowed");
        self->queue(errorReply(errors::kJoinTimeout,
                               "No join came in time: connect again and join at once."));
        self->closeGracefully();
    });
    read();
}

void WsSession::read() {
    m_ws.async_read(m_buffer, beast::bind_front_handler(&WsSession::onRead, shared_from_this()));
}

void WsSession::onRead(beast::error_code error, std::size_t /*bytes*/) {
    if (error) {
        if (error == websocket::error::message_too_big) {
            m_context.log.event("refused " + m_ticket->address() + ": a message over 64 KB");
        }
        return finish();
    }
    const std::string text = beast::buffers_to_string(m_buffer.data());
    // The buffer is emptied so that the next message does not start behind this one. While the
    // last messages go out, new ones are read and dropped.
    m_buffer.consume(m_buffer.size());
    if (!m_finished && !m_closing) take(text);
    if (!m_finished) read();
}

void WsSession::take(const std::string& text) {
    const table_core::MessageRead read =
        table_core::readClientMessage(text, m_context.messageLimits);
    if (!read.ok()) {
        queue(share(table_core::errorMessage(read.code, read.error)));
        return;
    }
    const auto self = shared_from_this();
    if (m_player) {
        m_room->handle(*m_player, self, *read.message);
        return;
    }
    const auto* join = std::get_if<table_core::JoinMessage>(&*read.message);
    if (join == nullptr) {
        queue(errorReply(errors::kNotJoined, "Join the room first."));
        return;
    }
    const JoinOutcome outcome = m_room->join(self, *join);
    if (!outcome.player) {
        m_context.log.event("refused a join from " + m_ticket->address() + ": " + *outcome.refusal);
        queue(outcome.refusal);
        closeGracefully();
        return;
    }
    // From here on take() passes messages to the room, and finish() knows there is a seat to
    // leave.
    m_player = outcome.player;
    m_joinTimer.cancel();
}

void WsSession::send(std::shared_ptr<const std::string> message) {
    // Posted rather than called, so a caller on another thread does not touch the queue, and a
    // call made from within take() does not re-enter the session.
    boost::asio::post(
        m_ws.get_executor(),
        [self = shared_from_this(), message = std::move(message)] { self->queue(message); });
}

void WsSession::closeWith(std::shared_ptr<const std::string> lastMessage) {
    boost::asio::post(m_ws.get_executor(),
                      [self = shared_from_this(), message = std::move(lastMessage)] {
                          // Queued before closing, since queue() drops what comes once m_closing
                          // is set.
                          self->queue(message);
                          self->closeGracefully();
                      });
}

void WsSession::queue(std::shared_ptr<const std::string> message) {
    if (m_finished || m_closing) return;
    // The message being written still counts: with a limit of 100 bytes and 60 on their way,
    // another 50 makes 110 and ends the connection.
    m_queuedBytes += message->size();
    if (m_queuedBytes > m_context.sendQueueLimit) {
        m_context.log.event("disconnected " + m_ticket->address() +
                            ": it stopped reading its messages");
        return finish();
    }
    m_queue.push_back(std::move(message));
    if (!m_writing) write();
}

void WsSession::write() {
    m_writing = true;
    // Beast allows one write at a time, and the message stays at the front of the queue until
    // onWrite() because the write reads from its bytes.
    m_ws.async_write(boost::asio::buffer(*m_queue.front()),
                     beast::bind_front_handler(&WsSession::onWrite, shared_from_this()));
}

void WsSession::onWrite(beast::error_code error, std::size_t /*bytes*/) {
    m_writing = false;
    if (error) return finish();
    m_queuedBytes -= m_queue.front()->size();
    m_queue.pop_front();
    if (!m_queue.empty()) {
        write();
    } else if (m_closing) {
        closeGracefully();
    }
}

void WsSession::closeGracefully() {
    // With a write under way this just sets the flag, and onWrite() calls again once the queue is
    // empty. m_finished is set before the close starts, so nothing more is read, queued or closed
    // twice meanwhile.
    m_closing = true;
    if (m_writing || m_finished) return;
    m_finished = true;
    m_joinTimer.cancel();
    m_ws.async_close(websocket::close_code::normal,
                     [self = shared_from_this()](beast::error_code) { self->finish(); });
}

// Can run more than once: closing the socket fails a pending read or write, whose handler comes
// back here. Resetting m_player keeps the room from being left twice.
void WsSession::finish() {
    m_finished = true;
    m_joinTimer.cancel();
    if (m_player) {
        m_room->leave(*m_player, this);
        m_player.reset();
    }
    m_context.sockets.remove(this);
    beast::error_code ignored;
    beast::get_lowest_layer(m_ws).socket().close(ignored);
}

}  // namespace table
