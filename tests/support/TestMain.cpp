// Test entry: the QApplication lives in a gtest Environment so that
// --gtest_list_tests (ctest discovery) never needs a display. On the
// offscreen platform the screen is 1366 x 768, the smallest the module's
// windows are laid out for.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <memory>

namespace {

int g_argc = 1;
char g_arg0[] = "korva-test";
char* g_argv[] = {g_arg0, nullptr};

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && tela_.open()) {
            tela_.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            tela_.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + tela_.fileName().toLocal8Bit());
        }
        if (!QApplication::instance())
            app_ = std::make_unique<QApplication>(g_argc, g_argv);
    }
    void TearDown() override { app_.reset(); }

private:
    QTemporaryFile tela_;
    std::unique_ptr<QApplication> app_;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
