// Accepts connections on the listen address, each on a strand of its own,
// and hands them to HttpSession.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/error.hpp>
#include <memory>

#include "table/server_context.h"

namespace table {

class Listener final : public std::enable_shared_from_this<Listener> {
  public:
    // Throws boost::system::system_error when the address cannot be bound.
    Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& endpoint,
             ServerContext& server);
    boost::asio::ip::tcp::endpoint endpoint() const { return m_acceptor.local_endpoint(); }
    void start();
    void stop();

  private:
    void accept();
    void onAccept(boost::beast::error_code error, boost::asio::ip::tcp::socket socket);

    boost::asio::io_context& m_context;
    boost::asio::ip::tcp::acceptor m_acceptor;
    ServerContext& m_server;
};

}  // namespace table
