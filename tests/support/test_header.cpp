// Nothing of its own: the owner of the test programs' precompiled header.
#include <QtTest>
