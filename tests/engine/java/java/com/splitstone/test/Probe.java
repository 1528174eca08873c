package com.splitstone.test;

import java.util.Map;

/** A Java object for the interoperation tests: one method per result type, texts, failures. */
public final class Probe {
    public static final String GREETING = "hello from Java";
    public static Object nothing = null;

    private String last = "";

    public Probe() {}

    public Probe(String first) {
        last = first;
    }

    public String last() {
        return last;
    }

    public boolean aBoolean() { return true; }
    public byte aByte() { return -5; }
    public char aChar() { return '\u00e9'; }
    public short aShort() { return -300; }
    public int anInt() { return 123456; }
    public long aLong() { return 9000000000L; }
    public float aFloat() { return 1.5f; }
    public double aDouble() { return 0.125; }
    public String aString() { return "Zürich"; }
    public Object anObject() { return Integer.valueOf(7); }
    public void nothingBack() { last = "called"; }

    /** The text as it arrived, so a round trip shows what crossed. */
    public String echo(String text) {
        last = text;
        return text;
    }

    /** UTF-16 units, to tell a real UTF-16 string from modified UTF-8 read back the same way. */
    public int units(String text) {
        return text.length();
    }

    /** Declared with the interface, so a HashMap argument needs the wider method search. */
    public int size(Map<?, ?> map) {
        return map.size();
    }

    public int add(int a, long b, double c) {
        return (int) (a + b + c);
    }

    public void fail() {
        throw new IllegalStateException("probe failed");
    }
}
