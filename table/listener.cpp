/*
 * Keeps one accept pending at a time, each handler starting a session and then placing the next;
 * the pending accept owns the Listener, so start needs it held by a shared_ptr.
 */
#include "table/listener.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>

#include "table/http_session.h"

namespace table {

namespace net = boost::asio;

Listener::Listener(net::io_context& context, const net::ip::tcp::endpoint& endpoint,
                   ServerContext& server)
    : m_context(context), m_acceptor(net::make_strand(context)), m_server(server) {
    m_acceptor.open(endpoint.protocol());
    m_acceptor.set_option(net::socket_base::reuse_address(true));
    m_acceptor.bind(endpoint);
    m_acceptor.listen(net::socket_base::max_listen_connections);
}

void Listener::start() { accept(); }

void Listener::stop() {
    // Posted to the acceptor's strand, where onAccept runs, so closing cannot race with it.
    net::post(m_acceptor.get_executor(), [self = shared_from_this()] {
        boost::system::error_code ignored;
        self->m_acceptor.close(ignored);
    });
}

void Listener::accept() {
    m_acceptor.async_accept(
        net::make_strand(m_context),
        boost::beast::bind_front_handler(&Listener::onAccept, shared_from_this()));
}

void Listener::onAccept(boost::beast::error_code error, net::ip::tcp::socket socket) {
    // An accept that succeeded just before the close arrives here without an error, so is_open is
    // asked as well.
    if (error == net::error::operation_aborted || !m_acceptor.is_open()) return;
    if (!error) std::make_shared<HttpSession>(std::move(socket), m_server)->start();
    // Out of files or the like: the next accept may work again.
    accept();
}

}  // namespace table
