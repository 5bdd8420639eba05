#pragma once

#include <gtest/gtest.h>

#include "bake/source/SourceReader.h"
#include "support/TempFolder.h"

/// Reads sources from text, by way of a folder of its own.
class BakeTest : public testing::Test {
protected:
    bake::Statements Source(std::string_view text) const { return bake::ReadSource(Folder.Write("source", text)); }

    TempFolder Folder;
};
