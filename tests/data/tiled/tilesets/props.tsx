<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="props" tilewidth="16" tileheight="16" tilecount="4" columns="2">
 <image source="../images/props.png" width="32" height="32"/>
 <tile id="0" class="Crate">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="weight" type="float" value="1.5"/>
  </properties>
 </tile>
</tileset>
