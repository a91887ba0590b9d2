#pragma once
// The check of a declaration's target path before its exporter runs: the
// exporters create the file, so its folder must exist and the path must not
// name a folder.
#include <QString>

#include <optional>

class CaminhoArquivo {
public:
    // The message that refuses `caminho` (taken trimmed), or nothing when a
    // file can be written there. An empty path is the caller's own refusal.
    static std::optional<QString> recusa(const QString& caminho);
};
