# SPDX-License-Identifier: GPL-3.0-or-later
# Replays one scenario and compares its trace with the expected one.
# -DREJEU=tool -DSCENARIO=x.rejeu -DATTENDU=x.attendu -DTRACE=where to keep the trace
# The trace is the standard output, then the standard error, then "exit N" when N is not 0.
execute_process(COMMAND ${REJEU} ${SCENARIO}
    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
set(trace "${sortie}${erreurs}")
if(NOT code EQUAL 0)
    string(APPEND trace "exit ${code}\n")
endif()
file(WRITE "${TRACE}" "${trace}")

if(DEFINED ENV{SOLVANE_REGENERER} AND NOT "$ENV{SOLVANE_REGENERER}" STREQUAL "" AND NOT "$ENV{SOLVANE_REGENERER}" STREQUAL "0")
    file(WRITE "${ATTENDU}" "${trace}")
    message(STATUS "rewritten: ${ATTENDU}")
    return()
endif()

if(NOT EXISTS "${ATTENDU}")
    message(FATAL_ERROR "no expected trace ${ATTENDU}; the trace is in ${TRACE}")
endif()
file(READ "${ATTENDU}" attendu)
if(NOT trace STREQUAL attendu)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u "${ATTENDU}" "${TRACE}" OUTPUT_VARIABLE difference)
        message("${difference}")
    else()
        message("expected:\n${attendu}\ngot:\n${trace}")
    endif()
    message(FATAL_ERROR "the trace differs from ${ATTENDU} (trace kept in ${TRACE})")
endif()
