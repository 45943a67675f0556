#pragma once
// The program's version, from the build: project(VERSION) in CMakeLists.txt
// passes it as TABULON_VERZE. The version stamps inside the files the
// program writes are their formats' versions, not this one (see
// model/kontrola_vstupu.h and model/vystup.h).
#ifndef TABULON_VERZE
#error "TABULON_VERZE comes from project(VERSION) in CMakeLists.txt"
#endif

namespace tabulon {

inline constexpr const char* kVerzeProgramu = TABULON_VERZE;
// The caption of the window and the generator of the HTML pages.
inline constexpr const char* kTitulProgramu = "Tabulon " TABULON_VERZE;

}  // namespace tabulon
