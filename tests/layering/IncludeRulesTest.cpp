// The include rules of the folders, read from the #include lines:
// - efd/frame includes nothing of efd/ but itself; efd/export only the frame
//   and itself; a layout folder only the frame, efd/export, itself and its
//   newer neighbour; the registry (efd/'s own files) anything of efd/.
// - Nothing in erp/, efd/, declarations/, platform/, framework/ includes
//   tools/ or assessment/; module/ (whose entry opens the assessment window)
//   includes assessment/ but not tools/.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Layout folder -> its newer neighbour's folder (empty for a base).
using Vizinhos = std::map<std::string, std::string>;

// "layout014_017:,layout010_013:layout014_017,..."
Vizinhos vizinhosDaTabela(const std::string& tabela)
{
    Vizinhos v;
    std::stringstream in(tabela);
    std::string par;
    while (std::getline(in, par, ',')) {
        const auto sep = par.find(':');
        if (sep == std::string::npos)
            v[par] = {};
        else
            v[par.substr(0, sep)] = par.substr(sep + 1);
    }
    return v;
}

std::string primeiro(const std::string& caminho)
{
    return caminho.substr(0, caminho.find('/'));
}

// The folder of efd/ a path lies in ("frame", "layout010_013"), empty for
// efd/'s own files; the path lies under efd/.
std::string pastaEfd(const std::string& caminho)
{
    const std::string resto = caminho.substr(4);
    const auto barra = resto.find('/');
    return barra == std::string::npos ? std::string() : resto.substr(0, barra);
}

// The file an include names, relative to the root ("" when it is not in the
// tree: Qt, the standard library): a quoted name beside the including file
// first, then from the root and from platform/ (the include folders).
std::string resolve(const fs::path& raiz, const fs::path& arquivo, bool aspas, const std::string& nome)
{
    if (aspas) {
        const fs::path ao_lado = (arquivo.parent_path() / nome).lexically_normal();
        if (fs::exists(ao_lado))
            return ao_lado.lexically_relative(raiz).generic_string();
    }
    for (const fs::path& base : {raiz, raiz / "platform"}) {
        const fs::path p = (base / nome).lexically_normal();
        if (fs::exists(p))
            return p.lexically_relative(raiz).generic_string();
    }
    return {};
}

// Why `de` may not include `para` (both relative to the root), or empty.
std::string regra(const std::string& de, const std::string& para, const Vizinhos& vizinhos)
{
    const std::string topoDe = primeiro(de);
    const std::string topoPara = primeiro(para);
    if (topoPara == "tools" || topoPara == "assessment") {
        static const std::vector<std::string> abaixo{"erp", "efd", "declarations", "platform", "framework"};
        if (std::find(abaixo.begin(), abaixo.end(), topoDe) != abaixo.end()
            || (topoDe == "module" && topoPara == "tools"))
            return topoDe + "/ is below " + topoPara + "/";
    }
    if (topoDe != "efd" || topoPara != "efd")
        return {};
    const std::string pastaDe = pastaEfd(de);
    const std::string pastaPara = pastaEfd(para);
    if (pastaDe.empty() || pastaDe == pastaPara)
        return {};
    if (pastaDe == "frame")
        return "the frame includes only itself";
    if (pastaDe == "export")
        return pastaPara == "frame" ? std::string() : "efd/export includes only the frame";
    const auto l = vizinhos.find(pastaDe);
    if (l == vizinhos.end())
        return "efd/" + pastaDe + " is not in efd/'s table of layout folders";
    if (pastaPara == "frame" || pastaPara == "export" || (!l->second.empty() && pastaPara == l->second))
        return {};
    return "a layout folder includes only the frame, efd/export and its newer neighbour ("
        + (l->second.empty() ? std::string("none") : "efd/" + l->second) + ")";
}

// Every include of the tree that breaks a rule, as "file:line includes target: why".
std::vector<std::string> violacoes(const fs::path& raiz, const Vizinhos& vizinhos)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> out;
    for (const char* topo : {"erp", "efd", "declarations", "platform", "framework", "module"}) {
        if (!fs::exists(raiz / topo))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(raiz / topo)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string de = e.path().lexically_relative(raiz).generic_string();
            std::ifstream in(e.path());
            std::string linha;
            for (int n = 1; std::getline(in, linha); ++n) {
                std::smatch m;
                if (!std::regex_search(linha, m, include))
                    continue;
                const std::string para = resolve(raiz, e.path(), m[1] == "\"", m[2]);
                if (para.empty())
                    continue;
                const std::string porque = regra(de, para, vizinhos);
                if (!porque.empty())
                    out.push_back(de + ":" + std::to_string(n) + " includes " + para + ": " + porque);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string juntas(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const std::string& l : linhas)
        s += l + "\n";
    return s;
}

TEST(IncludeRules, TheSourceTreeKeepsThem)
{
    const Vizinhos vizinhos = vizinhosDaTabela(KORVA_EFD_LAYOUTS);
    ASSERT_EQ(vizinhos.at("layout010_013"), "layout014_017");
    const std::vector<std::string> v = violacoes(KORVA_SOURCE_DIR, vizinhos);
    EXPECT_TRUE(v.empty()) << juntas(v);
}

// One include planted in a small tree of the same folders: caught or not.
TEST(IncludeRules, APlantedIncludeIsCaught)
{
    const Vizinhos vizinhos = vizinhosDaTabela("layout014_017:,layout010_013:layout014_017");
    const std::vector<std::string> arquivos{
        "efd/frame/Frame.h",  "efd/export/Run.h",   "efd/layout014_017/L17.h", "efd/layout010_013/L13.h",
        "efd/LeiautesEFD.h", "tools/Tool.h",        "assessment/Window.h",     "platform/db/Query.h",
        "erp/Erp.h",         "declarations/gia/Gia.h", "module/Entry.cpp"};
    struct Caso {
        const char* nome;
        const char* arquivo;
        const char* include;
        bool pega;
    };
    const Caso casos[] = {
        {"frame includes a layout", "efd/frame/Frame.cpp", "<efd/layout014_017/L17.h>", true},
        {"frame includes the shared folder", "efd/frame/Frame.cpp", "<efd/export/Run.h>", true},
        {"frame includes a layout by a relative path", "efd/frame/Frame.cpp", "\"../layout014_017/L17.h\"", true},
        {"frame includes itself", "efd/frame/Frame.cpp", "\"Frame.h\"", false},
        {"shared folder includes a layout", "efd/export/Run.cpp", "<efd/layout014_017/L17.h>", true},
        {"shared folder includes the frame", "efd/export/Run.cpp", "<efd/frame/Frame.h>", false},
        {"layout includes its older neighbour", "efd/layout014_017/L17.cpp", "<efd/layout010_013/L13.h>", true},
        {"layout includes the registry", "efd/layout010_013/L13.cpp", "<efd/LeiautesEFD.h>", true},
        {"layout includes its newer neighbour", "efd/layout010_013/L13.cpp", "<efd/layout014_017/L17.h>", false},
        {"layout includes frame and shared folder", "efd/layout014_017/L17.cpp", "<efd/export/Run.h>", false},
        {"registry includes every layout", "efd/LeiautesEFD.cpp", "<efd/layout010_013/L13.h>", false},
        {"efd includes assessment", "efd/export/Run.cpp", "<assessment/Window.h>", true},
        {"erp includes a tool", "erp/Erp.cpp", "<tools/Tool.h>", true},
        {"platform includes assessment", "platform/db/Query.cpp", "<assessment/Window.h>", true},
        {"declarations include a tool", "declarations/gia/Gia.cpp", "<tools/Tool.h>", true},
        {"module includes a tool", "module/Entry.cpp", "<tools/Tool.h>", true},
        {"module includes assessment", "module/Entry.cpp", "<assessment/Window.h>", false},
        {"a platform header by its folder", "efd/frame/Frame.cpp", "<db/Query.h>", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path raiz = dir.path().toStdString();
        for (const std::string& a : arquivos) {
            fs::create_directories((raiz / a).parent_path());
            std::ofstream(raiz / a) << "#pragma once\n";
        }
        fs::create_directories((raiz / c.arquivo).parent_path());
        std::ofstream(raiz / c.arquivo) << "#include <vector>\n\n#include " << c.include << "\n";
        const std::vector<std::string> v = violacoes(raiz, vizinhos);
        EXPECT_EQ(!v.empty(), c.pega) << juntas(v);
        if (c.pega && !v.empty()) {
            EXPECT_EQ(v.front().rfind(std::string(c.arquivo) + ":3 includes ", 0), 0u) << v.front();
        }
    }
}

} // namespace
