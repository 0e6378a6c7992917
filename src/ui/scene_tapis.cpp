// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scene_tapis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A pixel more on every side, for the antialiased edges and the parts of a pixel.
QRect avec_marge(const QRect& r) { return r.isEmpty() ? r : r.adjusted(-1, -1, 1, 1); }

int entier(double v) { return static_cast<int>(std::lround(v)); }
// The small tolerance keeps a value that floating-point error left just above a whole number from
// gaining a pixel: 71.0000001 gives 71, while 71.2 gives 72.
int au_dessus(double v) { return static_cast<int>(std::ceil(v - 1e-6)); }

// An index must stay below this, or the ids of two kinds would collide: kind 2, index 5 gives 205.
constexpr int ids_par_genre = 100;
int identite(const Cible& c) { return static_cast<int>(c.genre) * ids_par_genre + c.index; }

}  // namespace

int SceneTapis::pixel(double v) { return static_cast<int>(std::ceil(v - 1e-6)); }

QRect SceneTapis::rectangle(const Table& t, const Cible& c)
{
    // Rounded up, so that a part of a pixel at the right or bottom edge is still covered.
    const int W = au_dessus(t.largeur_carte), H = au_dessus(t.hauteur_carte);
    switch (c.genre) {
    case Genre::carte: {
        const Image& i = t.carte[c.index];
        return avec_marge(QRect(pixel(i.left), pixel(i.top), W, H));
    }
    case Genre::dos: {
        const Image& i = t.dos[c.index];
        return avec_marge(QRect(pixel(i.left), pixel(i.top), W, H));
    }
    case Genre::libre: {
        const Marqueur& m = t.libre[c.index];
        // The same limit as in Tapis::peindre_table, which draws nothing for a marker this small.
        if (m.largeur < 2 || m.hauteur < 2) return {};
        return avec_marge(QRect(pixel(m.left), pixel(m.top), entier(m.largeur), entier(m.hauteur)));
    }
    case Genre::cadre: {
        const CadrePoints& f = t.cadre_points;
        const QRect r(pixel(f.left), pixel(f.top), entier(f.largeur), entier(f.hauteur));
        // Its two labels, which may reach past the frame with a large font.
        QRect tout = r;
        // Each label is left, top, width and height, relative to the frame. The extra pixels cover
        // the text boxes, which are painted one pixel wider than measured, the number's starting
        // one pixel further left.
        for (const double* l : {f.label1, f.valeur})
            tout |= QRect(r.left() + static_cast<int>(std::floor(l[0])) - 1, r.top() + static_cast<int>(std::floor(l[1])),
                          au_dessus(l[2]) + 3, au_dessus(l[3]) + 1);
        return avec_marge(tout);
    }
    default: return {};   // the buttons are widgets of their own
    }
}

QRect SceneTapis::rectangle(const DessinInverse& d)
{
    return avec_marge(QRect(pixel(d.x), pixel(d.y), au_dessus(d.w), au_dessus(d.h)));
}

SceneTapis::SceneTapis(const Table& t)
{
    for (const Cible& c : t.elements_visibles()) {
        Element e;
        e.id = identite(c);
        e.rect = rectangle(t, c);
        // What the surface does not paint, such as the buttons, never enters the scene.
        if (e.rect.isEmpty()) continue;
        switch (c.genre) {
        case Genre::carte: e.contenu = c.index; break;
        // The design is shared, so changing it makes every visible back differ.
        case Genre::dos: e.contenu = t.design_dos; break;
        case Genre::libre: e.contenu = t.libre[c.index].rempli ? 1 : 0; break;
        case Genre::cadre: {
            const CadrePoints& f = t.cadre_points;
            e.texte = f.titre + '\n' + f.val_points;
            // The label places count too: a new font can move the text while the title and points
            // stay the same.
            for (const double* l : {f.label1, f.valeur})
                for (int k = 0; k < 4; ++k) e.texte += ' ' + std::to_string(l[k]);
            break;
        }
        default: break;
        }
        elements_.push_back(std::move(e));
    }
    for (const DessinInverse& d : t.inverses) {
        Element e;
        e.rect = rectangle(d);
        e.contenu = d.code;
        // The part of the face drawn, to the pixel.
        e.texte = std::to_string(d.w) + ' ' + std::to_string(d.h);
        inverses_.push_back(std::move(e));
    }
}

QRegion SceneTapis::differences(const SceneTapis& avant) const
{
    // The ids index these arrays unchecked, so a kind's value must stay below 9.
    constexpr int nombre_ids = 9 * ids_par_genre;
    // Each element's place in the stacking order of each scene; -1 where it is not shown or changed.
    std::array<int, nombre_ids> rang_avant, rang_apres;
    rang_avant.fill(-1);
    rang_apres.fill(-1);
    std::array<const Element*, nombre_ids> dans_avant{};
    for (std::size_t i = 0; i < avant.elements_.size(); ++i) dans_avant[avant.elements_[i].id] = &avant.elements_[i];

    QRegion r;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& e = elements_[i];
        const Element* a = dans_avant[e.id];
        // Only an element equal in both scenes gets a rank; otherwise its new and old places are
        // both repainted.
        if (a && *a == e) {
            rang_apres[e.id] = static_cast<int>(i);
        } else {
            r += e.rect;
            if (a) r += a->rect;
        }
    }
    for (std::size_t i = 0; i < avant.elements_.size(); ++i) {
        const Element& a = avant.elements_[i];
        // The old rank is kept only for unchanged elements, so the pair loop below finds both
        // ranks set.
        if (rang_apres[a.id] >= 0)
            rang_avant[a.id] = static_cast<int>(i);
        else
            r += a.rect;   // gone, changed or moved
    }
    // Unchanged elements that overlap and changed their order: where they overlap.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& e = elements_[i];
        if (rang_apres[e.id] < 0) continue;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& f = elements_[j];
            // Here e lies under f now; if it did before, nothing changed. With A under B before
            // and B under A now, e is B, its old rank 1 is not below 0, and their overlap is
            // added.
            if (rang_apres[f.id] < 0 || rang_avant[e.id] < rang_avant[f.id]) continue;
            r += e.rect & f.rect;
        }
    }
    // The inverted drawings, above everything, place by place in their drawing order.
    const std::size_t n = std::max(inverses_.size(), avant.inverses_.size());
    // These are matched by position, not id: removing the first of several shifts the rest, and
    // each place whose drawing then differs is repainted.
    for (std::size_t i = 0; i < n; ++i) {
        const Element* e = i < inverses_.size() ? &inverses_[i] : nullptr;
        const Element* a = i < avant.inverses_.size() ? &avant.inverses_[i] : nullptr;
        if (e && a && *e == *a) continue;
        if (e) r += e->rect;
        if (a) r += a->rect;
    }
    return r;
}
