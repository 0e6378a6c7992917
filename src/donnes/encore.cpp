// SPDX-License-Identifier: GPL-3.0-or-later
#include "donnes/encore.h"

#include "core/table.h"

namespace {

// FNV-1a hash over a stream of values with no names or separators: the order of the calls is part
// of the result, so two prints compare only when both took in the same fields in the same order.
struct Empreinte {
    std::uint64_t h = 1469598103934665603ull;   // FNV-1a over the values
    void ajouter(std::int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    // Keeps a coordinate to 1/64 pixel and cuts the rest: 7.1 goes in as 454 (7.1 * 64 = 454.4),
    // so a smaller shift may go unseen.
    void ajouter(double v) { ajouter(static_cast<std::int64_t>(v * 64)); }
    // The stacking order is left out, so bringing an image to the front does not change the print.
    void ajouter(const Image& i)
    {
        ajouter(std::int64_t{i.visible});
        ajouter(i.left);
        ajouter(i.top);
        ajouter(std::int64_t{i.etat_carte});
    }
};

}  // namespace

bool peut_demander_encore(const Encore& e, const Table& t)
{
    return position_connue(t) && !t.tournoi_actif && !e.en_cours && !t.timer1_actif;
}

std::uint64_t empreinte_table(const Table& t)
{
    Empreinte e;
    e.ajouter(std::int64_t{t.jeu_en_cours});
    e.ajouter(std::int64_t{t.compte_points});
    e.ajouter(std::int64_t{t.pioche});
    e.ajouter(std::int64_t{t.nb_retournees});
    // Golf's pile top is `choisie`; elsewhere a selection changes nothing of the position.
    if (t.jeu_en_cours == 2) e.ajouter(std::int64_t{t.choisie});
    for (int c : t.jeu) e.ajouter(std::int64_t{c});
    for (int i = 0; i < t.nb_retournees && i < 52; ++i) e.ajouter(std::int64_t{t.retournees[i]});
    for (const Tas& p : t.tas) {
        // The count goes in before the cells, which keeps piles of different lengths distinct in
        // the stream; cells past it are leftovers and stay out.
        e.ajouter(std::int64_t{p.nombre});
        for (int i = 0; i < p.nombre && i < capacite_tas; ++i) e.ajouter(std::int64_t{p.cellules[i]});
    }
    for (int r : t.rangement) e.ajouter(std::int64_t{r});
    for (int m : t.memo_coup) e.ajouter(std::int64_t{m});
    for (const Image& i : t.carte) e.ajouter(i);
    for (const Image& i : t.dos) e.ajouter(i);
    e.ajouter(std::int64_t{t.choisirb.visible});
    e.ajouter(std::int64_t{t.melangerb.visible});
    return e.h;
}

std::function<Resultat()> preparer_encore(Encore& e, const Table& t, std::uint64_t graine)
{
    if (!peut_demander_encore(e, t)) return {};
    Budget b;
    b.secondes = e.secondes;
    auto recherche = recherche_depuis_table(t.jeu_en_cours, t, b, graine);
    if (!recherche) return {};
    // Set only once there is a search to run: a refusal above leaves `e` untouched, but from here
    // on reponse_encore must be called before another question can be asked.
    e.en_cours = true;
    e.empreinte = empreinte_table(t);
    return recherche;
}

std::vector<std::string> reponse_encore(Encore& e, const Table& t, const Resultat& r)
{
    // Cleared ahead of the check below, so that a dropped answer still lets the player ask again.
    e.en_cours = false;
    if (t.jeu_en_cours == 0 || empreinte_table(t) != e.empreinte) return {};
    switch (r.issue) {
    case Issue::gagnee:
        return {"", "Cette réussite peut encore être gagnée,",
                "en " + std::to_string(r.coups) + (r.coups == 1 ? " coup." : " coups.")};
    case Issue::perdue: return {"", "Cette réussite ne peut plus être gagnée:", "aucune suite de coups n'y mène plus."};
    case Issue::inconnue: break;
    }
    return {"", "Impossible de savoir en quelques secondes", "si cette réussite peut encore être gagnée."};
}
