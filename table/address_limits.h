// What one address may do: hold so many connections at once, create so
// many rooms an hour, and look up rooms that do not exist only now and
// then (so that codes cannot be found by trying). The address is the
// client's, or the one a trusted proxy forwards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "table/token_bucket.h"

namespace table {

class AddressLimits;

// A connection counted against its address while it lives.
class ConnectionTicket {
  public:
    ConnectionTicket(AddressLimits& limits, std::string address)
        : m_limits(limits), m_address(std::move(address)) {}
    ~ConnectionTicket();
    ConnectionTicket(const ConnectionTicket&) = delete;
    ConnectionTicket& operator=(const ConnectionTicket&) = delete;
    const std::string& address() const { return m_address; }

  private:
    AddressLimits& m_limits;
    std::string m_address;
};

class AddressLimits {
  public:
    AddressLimits(int connectionsPerAddress, int roomsPerHour);

    // A ticket, or null when the address holds its most connections.
    std::unique_ptr<ConnectionTicket> openConnection(const std::string& address);
    // Whether the address may create a room now (and counts it).
    bool createRoom(const std::string& address, std::int64_t nowMs);
    // Whether the address may look a room up now; a lookup that found
    // nothing is counted with lookupFailed.
    bool mayLookUp(const std::string& address, std::int64_t nowMs);
    void lookupFailed(const std::string& address, std::int64_t nowMs);
    // Forgets the addresses whose limits are back where they started.
    void forgetIdle(std::int64_t nowMs);

  private:
    friend class ConnectionTicket;
    void closeConnection(const std::string& address);

    std::mutex m_mutex;
    int m_connectionsPerAddress;
    double m_roomsPerHour;
    std::map<std::string, int, std::less<>> m_connections;
    std::map<std::string, TokenBucket, std::less<>> m_creations;
    std::map<std::string, TokenBucket, std::less<>> m_lookups;
};

}  // namespace table
