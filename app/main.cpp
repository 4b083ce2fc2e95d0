// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

int main(int argc, char** argv) {
    return bitlupe::RunBitlupe(argc, argv);
}
