// SPDX-License-Identifier: GPL-3.0-or-later
#include "releves.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numeric>

namespace {

// Turns the gathered times into one text report, built by appending formatted pieces to a string
// in tableau(). The summaries come from centile() and maximum(), which give 0 for an empty series,
// so a row can be printed without testing for values first. The two tient() verdicts use the same
// helpers, which keeps "ok" or "MISSED" in step with the figures beside it.
std::string format(const char* f, ...)
{
    // vsnprintf cuts a longer result to 511 characters and still ends it with a null: a row made
    // too long loses its tail, its newline included, rather than overrunning b.
    char b[512];
    va_list a;
    va_start(a, f);
    std::vsnprintf(b, sizeof b, f, a);
    va_end(a);
    return b;
}

double pour_cent(int n, std::size_t sur) { return sur == 0 ? 0.0 : 100.0 * n / static_cast<double>(sur); }

double maximum(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

std::string liste(const std::vector<double>& v, const char* f)
{
    std::string s;
    // The separator goes in only once s holds something, so 1.5 and 2 with "%.2f" give "1.50 /
    // 2.00".
    for (double x : v) s += (s.empty() ? "" : " / ") + format(f, x);
    return s;
}

}  // namespace

// v is a copy because it gets sorted: callers keep their values in the order measured, which the
// figures by round depend on.
double centile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // With 10 values, q = 0.5 gives rank 5, the fifth smallest, and q = 0.99 gives 9.9, rounded up
    // to 10, the largest. The clamp raises rank 0 (q = 0) to 1, without which the index below
    // would wrap around.
    const auto rang = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rang, 1, v.size()) - 1];
}

bool ReleveJeu::tient() const
{
    if (!construit) return true;
    return centile(appuis.ms, 0.5) <= cible_mediane_ms && centile(appuis.ms, 0.99) <= cible_p99_ms;
}

// The worst run decides, not the median: shares of 0.08 and 0.12 miss a target of 0.10. No run at
// all is a miss too.
bool ReleveAnimation::tient() const { return !part.empty() && maximum(part) <= cible_animation; }

std::string tableau(const EnTete& e, const std::vector<ReleveJeu>& jeux, const ReleveAnimation& a,
                    const RelevePause& p)
{
    std::string s;
    s += format("Responsiveness on the real window (Qt platform %s), %s", e.plateforme.c_str(), e.date.c_str());
    s += e.taille == 100 ? "\n" : format(", the cards at %d %%\n", e.taille);
    s += format("%d round%s of %d presses per game, fixed decks; load average %.1f at start, %.1f at end, %d CPUs\n\n",
                e.tours, e.tours == 1 ? "" : "s", e.appuis_par_tour, e.charge_debut, e.charge_fin, e.processeurs);

    s += "Presses, from the press to the end of its repaint (ms)\n";
    s += format("%-28s %7s %6s %5s %4s %5s %8s %8s %8s %8s %8s\n", "game", "presses", "moved", "sel.", "dlg", "deals",
                "median", "p99", "max", "p99 CPU", "max CPU");
    for (const ReleveJeu& j : jeux) {
        if (!j.construit) {
            s += format("%-28s %s\n", j.nom.c_str(), "-- not built: its deal puts nothing on the table");
            continue;
        }
        const Serie& v = j.appuis;
        // The arguments must match the format in order and type (%zu for the size_t count, %d for
        // the int fields), as C variadic arguments are not converted to fit it.
        s += format("%-28s %7zu %5.0f%% %4.0f%% %4d %5d %8.2f %8.2f %8.2f %8.2f %8.2f  %s\n", j.nom.c_str(),
                    v.nombre(), pour_cent(j.deplacements, v.nombre()), pour_cent(j.selections, v.nombre()),
                    j.dialogues, j.donnes, centile(v.ms, 0.5), centile(v.ms, 0.99), maximum(v.ms),
                    centile(v.cpu_ms, 0.99), maximum(v.cpu_ms), j.tient() ? "ok" : "MISSED");
    }

    for (const ReleveJeu& j : jeux)
        if (j.construit && j.sans_peinture > 0)
            s += format("  %s: %d presses repainted nothing (timed to the end of their handling)\n", j.nom.c_str(),
                        j.sans_peinture);

    s += "\nHints (right press), their pause left out (ms)\n";
    s += format("%-28s %7s %6s %5s %4s %5s %8s %8s %8s %8s %8s\n", "game", "hints", "", "", "", "", "median", "p99",
                "max", "p99 CPU", "max CPU");
    for (const ReleveJeu& j : jeux) {
        if (!j.construit) continue;
        const Serie& v = j.conseils;
        // Without hints only the count is printed, since zeros in the time columns would read as
        // measured times.
        if (v.nombre() == 0) {
            s += format("%-28s %7d\n", j.nom.c_str(), 0);
            continue;
        }
        s += format("%-28s %7zu %6s %5s %4s %5s %8.2f %8.2f %8.2f %8.2f %8.2f\n", j.nom.c_str(), v.nombre(), "", "",
                    "", "", centile(v.ms, 0.5), centile(v.ms, 0.99), maximum(v.ms), centile(v.cpu_ms, 0.99),
                    maximum(v.cpu_ms));
    }

    s += "\n";
    if (a.part.empty()) {
        s += "Victory animation: not measured (no game can be dealt)  MISSED\n";
    } else {
        // Shares are fractions, hence the factor 100: 0.084 prints as 8.40 %. The verdict follows
        // the worst share, not the median printed before it.
        s += format("Victory animation, %zu runs of %.2f s: CPU %.2f %% of one core (worst %.2f %%), %.2f ms per tick  %s\n",
                    a.part.size(), centile(a.duree_s, 0.5), 100 * centile(a.part, 0.5), 100 * maximum(a.part),
                    centile(a.ms_par_pas, 0.5), a.tient() ? "ok" : "MISSED");
    }
    if (!p.duree_s.empty()) {
        s += format("Hint pause, %zu pauses: longest %.3f s, CPU at most %.2f ms each\n", p.duree_s.size(),
                    maximum(p.duree_s), maximum(p.cpu_ms));
    }
    // "%.0f" shows whole numbers only: a target changed to 2.4 would still be applied as 2.4 but
    // printed as 2.
    s += format("Targets: median <= %.0f ms and p99 <= %.0f ms per press; the animation <= %.0f %% of one core\n",
                cible_mediane_ms, cible_p99_ms, 100 * cible_animation);

    s += "\nBy round (median / p99 of the presses, ms)\n";
    for (const ReleveJeu& j : jeux) {
        if (!j.construit) continue;
        s += format("%-28s median %s   p99 %s\n", j.nom.c_str(), liste(j.medianes_par_tour, "%.2f").c_str(),
                    liste(j.p99_par_tour, "%.2f").c_str());
    }
    if (!a.part.empty()) {
        std::vector<double> v;
        for (double x : a.part) v.push_back(100 * x);
        s += format("%-28s CPU %s %%\n", "Victory animation", liste(v, "%.2f").c_str());
    }
    return s;
}
