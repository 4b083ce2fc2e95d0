#include "ui/application.h"

int main(int argc, char** argv) {
    return bitlupe::RunBitlupe(argc, argv);
}
