// A program folder of its own for each test and a settings store over it,
// holding the defaults until a test loads or saves.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "startup/file_layer.h"
#include "startup/settings_store.h"
#include "support/temp_folder.h"

class SettingsTest : public testing::Test {
  protected:
    // A new store whose command line names `commandLine` (empty: none).
    void useCommandLine(const std::string& commandLine) {
        useContext({commandLine, folder.path(), folder.path()});
    }
    void useContext(startup::StartupContext context) {
        store = std::make_unique<startup::SettingsStore>(std::move(context), *files);
    }
    void writeSettings(const std::string& bytes) { folder.write("velk.ini", bytes); }
    // What a start-up would read now.
    startup::Settings loaded() {
        store->load();
        return store->current();
    }

    testing_support::TempFolder folder;
    std::unique_ptr<startup::FileLayer> files = startup::makePlatformFileLayer();
    std::unique_ptr<startup::SettingsStore> store = std::make_unique<startup::SettingsStore>(
        startup::StartupContext{"", folder.path(), folder.path()}, *files);
};
