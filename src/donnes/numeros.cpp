// SPDX-License-Identifier: GPL-3.0-or-later
#include "donnes/numeros.h"

void Numerotation::numeroter(std::uint32_t n)
{
    generateur_.etat = n;
    graine_ = n;
    // This shuffle uses the seed up: a later semer_suite gives a deal without a number unless
    // reensemencer or imposer comes first.
    frais_ = false;
    numerote_ = true;
    numero_ = n;
    ++melanges_;
}

void Numerotation::semer(std::uint32_t au_hasard) { numeroter(impose_ ? *impose_ : au_hasard); }

void Numerotation::semer_suite()
{
    if (impose_) return numeroter(*impose_);
    // A seed of 4294967296 or more still drives the shuffle but gets no number, as `numero_` holds
    // 32 bits.
    numerote_ = frais_ && graine_ <= UINT32_MAX;
    numero_ = numerote_ ? static_cast<std::uint32_t>(graine_) : 0;
    frais_ = false;
    ++melanges_;
}

// Leaves the generator and `frais_` alone, so a fresh seed can still number a later semer_suite.
void Numerotation::semer_sans_numero()
{
    numerote_ = false;
    numero_ = 0;
    ++melanges_;
}

void Numerotation::reensemencer(std::uint64_t graine)
{
    generateur_.etat = graine;
    graine_ = graine;
    frais_ = true;
}

std::array<int, 52> jeu_du_numero(std::uint32_t n, std::uint64_t* suite)
{
    Generateur g{n};
    const auto jeu = melanger_avec(g);
    if (suite) *suite = g.etat;
    return jeu;
}
