// A file layer for tests that wraps the real files and fails one chosen
// step, as a read-only file or folder, a full disk or a failing rename
// would (CI runs as root, which permission bits do not stop).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "startup/file_layer.h"

namespace testing_support {

class FaultyFiles final : public startup::FileLayer {
  public:
    enum class Step { None, Check, Folders, Create, Write, Sync, Close, Rename };
    explicit FaultyFiles(Step failAt) : m_failAt(failAt) {}

    std::string checkReplaceable(const std::string& path) override {
        return m_failAt == Step::Check ? "Permission denied" : m_real.checkReplaceable(path);
    }
    std::string makeFolders(const std::string& f) override {
        return m_failAt == Step::Folders ? "Permission denied" : m_real.makeFolders(f);
    }
    std::string createTemp(const std::string& finalPath, std::string& tempPath,
                           Handle& handle) override {
        if (m_failAt == Step::Create) return "Permission denied";
        std::string error = m_real.createTemp(finalPath, tempPath, handle);
        createdTemp = tempPath;
        return error;
    }
    std::string write(Handle h, std::string_view bytes) override {
        if (m_failAt == Step::Write) {
            (void)m_real.write(h, bytes.substr(0, 5));  // a write that stops midway
            return "No space left on device";
        }
        return m_real.write(h, bytes);
    }
    std::string sync(Handle h) override {
        return m_failAt == Step::Sync ? "Input/output error" : m_real.sync(h);
    }
    std::string close(Handle h) override {
        std::string error = m_real.close(h);
        return m_failAt == Step::Close ? "Input/output error" : error;
    }
    std::string rename(const std::string& from, const std::string& to) override {
        return m_failAt == Step::Rename ? "Device or resource busy" : m_real.rename(from, to);
    }
    void remove(const std::string& path) override { m_real.remove(path); }

    std::string createdTemp;

  private:
    Step m_failAt;
    std::unique_ptr<startup::FileLayer> m_ownReal = startup::makePlatformFileLayer();
    startup::FileLayer& m_real = *m_ownReal;
};

}  // namespace testing_support
