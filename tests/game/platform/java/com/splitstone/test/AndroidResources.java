package com.splitstone.test;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;

import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.xml.sax.ErrorHandler;
import org.xml.sax.SAXParseException;

/**
 * What can be checked of the Android app's manifest and resources without the SDK: every
 * file is well-formed XML, every @type/name it names exists, every language has every text,
 * and the keep rules name classes that exist. Answers are texts, one finding a line; the
 * methods are the object's, as the tests call them through the engine's Java layer.
 */
public final class AndroidResources {
    private static final String ANDROID_NS = "http://schemas.android.com/apk/res/android";
    private static final Pattern REFERENCE = Pattern.compile("^@\\+?([a-z]+)/([A-Za-z0-9_.]+)$");
    private static final Pattern KEPT_CLASS = Pattern.compile("\\b(com\\.splitstone\\.[A-Za-z0-9_.]+)");

    public AndroidResources() {}

    /** Problems in {@code appDir} (android/app), one a line; "" when there are none. */
    public String check(String appDir) throws Exception {
        File main = new File(appDir, "src/main");
        List<String> problems = new ArrayList<>();
        Map<File, Document> documents = new TreeMap<>();
        for (File f : xmlFiles(main)) {
            try {
                documents.put(f, builder().parse(f));
            } catch (Exception e) {
                String where = e instanceof SAXParseException ? " line " + ((SAXParseException) e).getLineNumber() : "";
                problems.add(relative(main, f) + where + ": not well-formed: " + e.getMessage());
            }
        }
        Set<String> defined = new TreeSet<>();
        Map<String, Map<String, String>> stringsByFolder = new TreeMap<>();
        for (Map.Entry<File, Document> e : documents.entrySet()) {
            File f = e.getKey();
            String folder = f.getParentFile().getName();
            if (!f.getParentFile().getParentFile().getName().equals("res")) continue;
            String type = folder.split("-")[0];
            String name = f.getName().replaceFirst("\\.xml$", "");
            if (!type.equals("values")) {
                defined.add("@" + type + "/" + name);
                continue;
            }
            for (Element item : children(e.getValue().getDocumentElement())) {
                String itemName = item.getAttribute("name");
                defined.add("@" + item.getTagName() + "/" + itemName);
                if (item.getTagName().equals("string")) {
                    stringsByFolder.computeIfAbsent(folder, k -> new TreeMap<>()).put(itemName, item.getTextContent().trim());
                }
            }
        }
        for (Map.Entry<File, Document> e : documents.entrySet()) {
            for (String ref : references(e.getValue().getDocumentElement(), new ArrayList<>())) {
                if (!defined.contains(ref)) problems.add(relative(main, e.getKey()) + ": " + ref + " is not defined");
            }
        }
        Map<String, String> base = stringsByFolder.getOrDefault("values", Map.of());
        for (Map.Entry<String, Map<String, String>> folder : stringsByFolder.entrySet()) {
            for (String name : base.keySet()) {
                String text = folder.getValue().get(name);
                if (text == null || text.isEmpty()) problems.add(folder.getKey() + "/strings.xml: no text for " + name);
            }
        }
        File rules = new File(appDir, "proguard-rules.pro");
        Matcher kept = KEPT_CLASS.matcher(Files.readString(rules.toPath(), StandardCharsets.UTF_8));
        while (kept.find()) {
            try {
                Class.forName(kept.group(1));
            } catch (ClassNotFoundException ex) {
                problems.add("proguard-rules.pro: " + kept.group(1) + " is not a class");
            }
        }
        return String.join("\n", problems);
    }

    /**
     * The manifest's facts the game and the activity rely on: the launcher activity with its
     * orientation, the permissions, the file provider and its paths.
     */
    public String manifest(String appDir) throws Exception {
        File main = new File(appDir, "src/main");
        Element root = builder().parse(new File(main, "AndroidManifest.xml")).getDocumentElement();
        List<String> out = new ArrayList<>();
        for (Element e : children(root)) {
            if (e.getTagName().equals("uses-permission")) out.add("permission " + android(e, "name"));
        }
        for (Element app : children(root)) {
            if (!app.getTagName().equals("application")) continue;
            for (Element e : children(app)) {
                if (e.getTagName().equals("activity")) {
                    boolean launcher = false;
                    for (Element filter : children(e)) {
                        for (Element c : children(filter)) {
                            if (android(c, "name").equals("android.intent.category.LAUNCHER")) launcher = true;
                        }
                    }
                    out.add("activity " + android(e, "name") + " orientation=" + android(e, "screenOrientation")
                            + " launcher=" + launcher);
                } else if (e.getTagName().equals("provider")) {
                    String paths = "";
                    for (Element meta : children(e)) {
                        if (android(meta, "name").equals("android.support.FILE_PROVIDER_PATHS")) paths = android(meta, "resource");
                    }
                    out.add("provider " + android(e, "name") + " authority=" + android(e, "authorities")
                            + " exported=" + android(e, "exported") + " grant=" + android(e, "grantUriPermissions")
                            + " paths=" + paths);
                }
            }
        }
        return String.join("\n", out);
    }

    /** The folders the file provider shares: "cache-path captures/". */
    public String providerPaths(String appDir) throws Exception {
        Element root = builder().parse(new File(appDir, "src/main/res/xml/photo_paths.xml")).getDocumentElement();
        List<String> out = new ArrayList<>();
        for (Element e : children(root)) out.add(e.getTagName() + " " + e.getAttribute("path"));
        return String.join("\n", out);
    }

    /** "values-de Spaltstein" for every folder with an app name, the default as "values". */
    public String appNames(String appDir) throws Exception {
        File res = new File(appDir, "src/main/res");
        List<String> out = new ArrayList<>();
        File[] folders = res.listFiles((dir, name) -> name.startsWith("values"));
        if (folders == null) return "";
        java.util.Arrays.sort(folders);
        for (File folder : folders) {
            File strings = new File(folder, "strings.xml");
            if (!strings.isFile()) continue;
            for (Element e : children(builder().parse(strings).getDocumentElement())) {
                if (e.getAttribute("name").equals("app_name")) out.add(folder.getName() + " " + e.getTextContent().trim());
            }
        }
        return String.join("\n", out);
    }

    private static DocumentBuilder builder() throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setNamespaceAware(true);
        DocumentBuilder b = f.newDocumentBuilder();
        // A parse error is thrown with its line, not printed.
        b.setErrorHandler(new ErrorHandler() {
            @Override public void warning(SAXParseException e) {}
            @Override public void error(SAXParseException e) throws SAXParseException { throw e; }
            @Override public void fatalError(SAXParseException e) throws SAXParseException { throw e; }
        });
        return b;
    }

    private static List<File> xmlFiles(File main) throws IOException {
        List<File> out = new ArrayList<>();
        try (Stream<Path> walk = Files.walk(main.toPath())) {
            walk.filter(p -> p.toString().endsWith(".xml")).sorted().forEach(p -> out.add(p.toFile()));
        }
        return out;
    }

    private static List<Element> children(Element parent) {
        List<Element> out = new ArrayList<>();
        NodeList nodes = parent.getChildNodes();
        for (int i = 0; i < nodes.getLength(); ++i) {
            if (nodes.item(i) instanceof Element) out.add((Element) nodes.item(i));
        }
        return out;
    }

    /** Every @type/name in attributes and texts, without the framework's (@android:...). */
    private static List<String> references(Element e, List<String> out) {
        NamedNodeMap attributes = e.getAttributes();
        for (int i = 0; i < attributes.getLength(); ++i) addReference(attributes.item(i).getNodeValue(), out);
        if (e.getTagName().equals("style") && !e.getAttribute("parent").isEmpty() && !e.getAttribute("parent").startsWith("android:")) {
            out.add("@style/" + e.getAttribute("parent"));
        }
        NodeList nodes = e.getChildNodes();
        for (int i = 0; i < nodes.getLength(); ++i) {
            Node n = nodes.item(i);
            if (n instanceof Element) references((Element) n, out);
            else if (n.getNodeType() == Node.TEXT_NODE) addReference(n.getNodeValue().trim(), out);
        }
        return out;
    }

    private static void addReference(String value, List<String> out) {
        Matcher m = REFERENCE.matcher(value);
        if (m.matches()) out.add("@" + m.group(1) + "/" + m.group(2));
    }

    private static String android(Element e, String attribute) {
        return e.getAttributeNS(ANDROID_NS, attribute);
    }

    private static String relative(File main, File f) {
        return main.toPath().relativize(f.toPath()).toString();
    }
}
