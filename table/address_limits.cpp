/*
 * Keeps for each address a count of open connections and two token buckets, one for rooms created
 * and one for failed lookups, with one mutex over all three maps. openConnection raises the count
 * and hands out a ticket whose destructor lowers it again through closeConnection. mayLookUp only
 * looks at the bucket that lookupFailed draws from, while createRoom asks and draws in one call.
 */
#include "table/address_limits.h"

#include "table/limits.h"

namespace table {

ConnectionTicket::~ConnectionTicket() { m_limits.closeConnection(m_address); }

AddressLimits::AddressLimits(int connectionsPerAddress, int roomsPerHour)
    : m_connectionsPerAddress(connectionsPerAddress), m_roomsPerHour(roomsPerHour) {}

std::unique_ptr<ConnectionTicket> AddressLimits::openConnection(const std::string& address) {
    const std::lock_guard lock(m_mutex);
    int& count = m_connections[address];
    if (count >= m_connectionsPerAddress) return nullptr;
    ++count;
    return std::make_unique<ConnectionTicket>(*this, address);
}

void AddressLimits::closeConnection(const std::string& address) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_connections.find(address);
    // A count of 2 drops to 1 and stays; a count of 1 drops to 0 and its entry goes.
    if (found != m_connections.end() && --found->second <= 0) m_connections.erase(found);
}

bool AddressLimits::createRoom(const std::string& address, std::int64_t nowMs) {
    const std::lock_guard lock(m_mutex);
    // try_emplace leaves an existing bucket as it is. For 36 rooms an hour a new one gets 36 /
    // 3600.0 = 0.01 tokens a second.
    auto [bucket, added] =
        m_creations.try_emplace(address, m_roomsPerHour / 3600.0, m_roomsPerHour);
    return bucket->second.take(1.0, nowMs);
}

bool AddressLimits::mayLookUp(const std::string& address, std::int64_t nowMs) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_lookups.find(address);
    return found == m_lookups.end() || found->second.canTake(1.0, nowMs);
}

void AddressLimits::lookupFailed(const std::string& address, std::int64_t nowMs) {
    const std::lock_guard lock(m_mutex);
    auto [bucket, added] =
        m_lookups.try_emplace(address, kFailedLookupsPerSecond, kFailedLookupBurst);
    bucket->second.take(1.0, nowMs);
}

void AddressLimits::forgetIdle(std::int64_t nowMs) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_creations, [nowMs](auto& entry) { return entry.second.full(nowMs); });
    std::erase_if(m_lookups, [nowMs](auto& entry) { return entry.second.full(nowMs); });
}

}  // namespace table
