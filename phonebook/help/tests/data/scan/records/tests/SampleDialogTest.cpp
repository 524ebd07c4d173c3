// Tests are no part of the program: 20041 here is not asked for.
TEST(Sample, Help) { Expect(20041); }
