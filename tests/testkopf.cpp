// SPDX-License-Identifier: GPL-3.0-or-later
// Only the carrier of the test programs' precompiled Qt headers.
int main()
{
    return 0;
}
