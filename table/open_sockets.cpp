/*
 * Keeps a locked registry of live connections by address, holding them weakly so that being listed
 * does not keep a closed one in memory.
 */
#include <vector>

#include "table/server_context.h"

namespace table {

void OpenSockets::add(const std::shared_ptr<Peer>& peer) {
    const std::lock_guard lock(m_mutex);
    m_peers[peer.get()] = peer;
}

void OpenSockets::remove(const Peer* peer) {
    const std::lock_guard lock(m_mutex);
    m_peers.erase(peer);
}

void OpenSockets::closeAll(const std::shared_ptr<const std::string>& lastMessage) {
    std::vector<std::shared_ptr<Peer>> open;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [key, held] : m_peers) {
            if (auto peer = held.lock()) open.push_back(std::move(peer));
        }
    }
    // Called after the lock is let go, so a peer that answers by calling remove does not wait for
    // this same thread.
    for (const auto& peer : open) peer->closeWith(lastMessage);
}

bool OpenSockets::empty() {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_peers, [](const auto& entry) { return entry.second.expired(); });
    return m_peers.empty();
}

}  // namespace table
