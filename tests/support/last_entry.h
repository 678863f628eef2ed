// The last (or first) entry of a list a test expects to hold one (a message, sound, line...). An
// empty list fails the running test at the caller's line and gives an empty entry, instead of
// reading past the list and bringing the whole test program down.
// A Qt Test file includes it after <QTest>; elsewhere it is GoogleTest's.
#pragma once

#ifndef QVERIFY
#include <gtest/gtest.h>
#endif

#include <source_location>

namespace vorna::test {

template <class Lista>
typename Lista::value_type reuna(const Lista& lista, bool loppu, const std::source_location& paikka)
{
    if (lista.empty()) {
#ifdef QVERIFY
        QTest::qFail("the list is empty: there is no such entry", paikka.file_name(), static_cast<int>(paikka.line()));
#else
        ADD_FAILURE_AT(paikka.file_name(), static_cast<int>(paikka.line())) << "the list is empty: there is no such entry";
#endif
        return {};
    }
    return loppu ? lista.back() : lista.front();
}

template <class Lista>
typename Lista::value_type viimeinen(const Lista& lista,
                                     const std::source_location paikka = std::source_location::current())
{
    return reuna(lista, true, paikka);
}

template <class Lista>
typename Lista::value_type ensimmäinen(const Lista& lista,
                                       const std::source_location paikka = std::source_location::current())
{
    return reuna(lista, false, paikka);
}

} // namespace vorna::test
