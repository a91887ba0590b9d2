// Precompiled for the test programs: the window headers and GoogleTest.
// QtTest stays out: its headers read QT_TESTCASE_SOURCEDIR, which differs per program.
#pragma once

#include "WidgetsPch.h"

#include <QProcess>

#include <gtest/gtest.h>
