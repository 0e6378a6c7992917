// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch place for the settings file's hard cases: a fresh directory in memory (/dev/shm when
// the system has it, so that the many writes cost nothing), open to the ordinary user, holding the
// program directory "prog"; the configuration directory "config/Solvane" is not made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "settings/reglages.h"

class DossierEnMemoire : public ::testing::Test {
protected:
    using Octets = std::vector<std::uint8_t>;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path base = ::access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string modele = (base / "solvane-reglages-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        racine = modele;
        programme = racine / "prog";
        configuration = racine / "config" / "Solvane";
        fs::create_directory(programme);
        fs::permissions(racine, fs::perms::all);
        fs::permissions(programme, fs::perms::all);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(racine, ec);   // root: whatever the modes left
    }

    std::filesystem::path fichier() const { return programme / "Solvane.ini"; }
    FichierReglages ouvrir() const { return FichierReglages(programme.string(), configuration.string()); }

    static Octets lire(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void ecrire(const std::filesystem::path& p, const Octets& o)
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    static std::vector<std::string> noms_dans(const std::filesystem::path& rep)
    {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(rep)) noms.push_back(e.path().filename().string());
        return noms;
    }

    std::filesystem::path racine, programme, configuration;
};
