// A program folder of its own for each test, set as the start-up context,
// with the settings reset to their values before start-up.
#pragma once

#include <gtest/gtest.h>

#include "startup/statup.h"
#include "support/temp_folder.h"

class SettingsTest : public testing::Test {
  protected:
    void SetUp() override { UseCommandLine(""); }
    void TearDown() override { statup::SetStartupContext({}); }

    void UseCommandLine(const std::string& commandLine) {
        statup::SetStartupContext({commandLine, folder.Path(), folder.Path()});
        statup::AllowSuccess = false;
        statup::OverNum = 0;
    }
    void WriteSettings(const std::string& bytes) { folder.Write("velk.ini", bytes); }

    testing_support::TempFolder folder;
};
